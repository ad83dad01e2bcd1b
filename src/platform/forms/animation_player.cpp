/*
 * Keeps the open clip's path and whether it plays, and reports changes through Notify so that
 * whatever shows the control can follow. Starting and stopping go through SetPlaying, which drops
 * a request for the state it already has.
 */
#include "platform/forms/animation_player.h"

#include <filesystem>

#include "support/runtime_error.h"

namespace rovindel::forms {

AnimationPlayer::AnimationPlayer(Form& form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::Animation, design) {}

void AnimationPlayer::Open(const std::string& file) {
  if (!std::filesystem::is_regular_file(file)) throw RuntimeError(err::FileNotFound, "File not found");
  clip_ = file;
  Notify(Property::Picture);
  // A clip opened while another plays leaves playing_ true, so Picture is then the one notice
  // sent.
  if (autoPlay_) SetPlaying(true);
}

void AnimationPlayer::Close() {
  SetPlaying(false);
  clip_.clear();
  Notify(Property::Picture);
}

void AnimationPlayer::Play() {
  if (!clip_.empty()) SetPlaying(true);
}

void AnimationPlayer::Stop() { SetPlaying(false); }

void AnimationPlayer::SetAutoPlay(bool on) {
  autoPlay_ = on;
  SetPlaying(on && !clip_.empty());
}

void AnimationPlayer::SetPlaying(bool playing) {
  if (playing_ == playing) return;
  playing_ = playing;
  Notify(Property::Playing);
}

void AnimationPlayer::Reset() {
  Control::Reset();
  autoPlay_ = false;
  SetPlaying(false);
  clip_.clear();
}

}  // namespace rovindel::forms
