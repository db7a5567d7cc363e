# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every script that runs a sanitized program (the suite, the fuzzers).
#
# intercept_tls_get_addr=0: the sanitizer runtime of LLVM up to 16 and GCC up to 13
# takes a dynamic TLS block whose address falls at one offset in its page for the
# header glibc stopped writing in 2.25, and reads garbage as its bounds; at exit
# LeakSanitizer's tracer then dies with « Tracer caught signal 11 » after a test
# that passed, depending only on where malloc put the block (google/sanitizers
# #1322). Leaks are still found without the interceptor. Remove this, and the same
# flag in tools/, once the suite builds with clang 17 or later.
case ":${ASAN_OPTIONS:-}:" in
*:intercept_tls_get_addr=*) ;;
*) export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0" ;;
esac
