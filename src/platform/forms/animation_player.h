// The animation-clip player of the status panel: it opens a clip file and
// plays it while AutoPlay is on. The model keeps the state; the desktop
// shows it.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace rovindel::forms {

class AnimationPlayer : public Control {
 public:
  AnimationPlayer(Form& form, std::string name, const Design& design = {});

  // Opens a clip; a missing file is error 53, as the toolkit reported it.
  void Open(const std::string& file);
  void Close();
  void Play();
  void Stop();

  bool AutoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool on);  // on plays an open clip, off stops it
  bool IsPlaying() const { return playing_; }
  const std::string& Clip() const { return clip_; }

  void Reset() override;

 private:
  void SetPlaying(bool playing);

  std::string clip_;
  bool autoPlay_ = false;
  bool playing_ = false;
};

}  // namespace rovindel::forms
