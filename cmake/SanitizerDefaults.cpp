// Default options of the address sanitizer for every program of an instrumented build.
//
// intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 (and of LLVM up to 16) intercepts
// __tls_get_addr and, when a dynamic TLS block happens to land on one particular offset, takes
// it for an old glibc's block header; the leak checker's tracer then reads a wild address and
// the program ends in "Tracer caught signal 11" after its last test has passed. Whether it
// happens depends only on where the heap lands, so a test program can fail every time on one
// machine and never on another. Turning the interceptor off costs nothing here: no program of
// ours keeps heap pointers only in another library's dynamic TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
