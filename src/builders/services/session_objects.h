// The CAD session's references as the services use them: a service called
// without a host or a document fails as an automation call on an empty
// reference did (error 91), and the command that called it ends.
#pragma once

namespace rovindel {

class Program;

namespace cad {
class Application;
class Document;
}  // namespace cad

cad::Application& SessionApp(const Program& program);
cad::Document& SessionDoc(const Program& program);

// The host's toggle that asks for a value as each dimension is made; the
// builders switch it off while they dimension their sketches.
inline constexpr int kDimensionPromptToggle = 10;
// The host's number of the standard isometric view.
inline constexpr int kIsometricView = 7;
// The second angle a one-way revolve still passes to the host.
inline constexpr double kRevolveSecondAngle = 0.000314159265359;

// Switches one of the host's user-preference toggles off and sets it back to
// what it was when Restore runs or, if an error cut the work short, when the
// scope ends.
class PreferenceToggleOff {
 public:
  PreferenceToggleOff(cad::Application& host, int toggle);
  PreferenceToggleOff(const PreferenceToggleOff&) = delete;
  PreferenceToggleOff& operator=(const PreferenceToggleOff&) = delete;
  ~PreferenceToggleOff();

  // Sets the toggle back now; a failure of the host here reaches the caller.
  void Restore();

 private:
  cad::Application& host_;
  int toggle_;
  bool saved_;
  bool restored_ = false;
};

}  // namespace rovindel
