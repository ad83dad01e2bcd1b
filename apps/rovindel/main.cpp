// The Rovindel executable.
#include <cstring>
#include <iostream>

namespace {

void PrintUsage(std::ostream& out) {
  out << "Rovindel " << ROVINDEL_VERSION << ": gear, spline, sprocket and pulley design\n"
      << "usage: rovindel [--help] [--version]\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "Rovindel " << ROVINDEL_VERSION << "\n";
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--help") != 0) {
    std::cerr << "rovindel: unknown argument '" << argv[1] << "'\n";
    PrintUsage(std::cerr);
    return 2;
  }
  PrintUsage(std::cout);
  return 0;
}
