// The leak checker's suppressions for the geometry kernel, for every program
// that runs the kernel under the address sanitizer: the kernel's STEP
// translators and its document application fill tables on first use that live
// as long as the process, and its libraries carry no frame pointers, so the
// leak checker cannot tell those from anything else the kernel allocates.
// A program defines the sanitizer's hook with ROVINDEL_KERNEL_LEAK_SUPPRESSIONS
// in one of its files.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROVINDEL_ADDRESS_SANITIZER 1
#endif
#endif
// Whether the program runs under the leak checker, which takes the kernel's
// arrays, addressed from before their first element, for unreferenced: what
// the kernel keeps to the end of the process is then freed before it ends.
#if defined(__SANITIZE_ADDRESS__) || defined(ROVINDEL_ADDRESS_SANITIZER)
inline constexpr bool kKernelLeaksChecked = true;
#else
inline constexpr bool kKernelLeaksChecked = false;
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(ROVINDEL_ADDRESS_SANITIZER)
#define ROVINDEL_KERNEL_LEAK_SUPPRESSIONS                                                                          \
  extern "C" const char* __lsan_default_suppressions() {                                                          \
    return "leak:libTKernel.so\nleak:libTKXSBase.so\nleak:libTKSTEP.so\nleak:libTKSTEPBase.so\n"                  \
           "leak:libTKXDESTEP.so\nleak:libTKXCAF.so\nleak:libTKVCAF.so\nleak:libTKLCAF.so\nleak:libTKCAF.so\n"     \
           "leak:libTKCDF.so\n";                                                                                    \
  }
#else
#define ROVINDEL_KERNEL_LEAK_SUPPRESSIONS
#endif
