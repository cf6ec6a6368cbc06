// Linked into every program, whose relative relocations are packed (lld's --pack-dyn-relocs=relr): a few kilobytes
// rather than 640, which the loader reads whole at every start. The C library's loader runs such a program only if it
// says that it needs the loader's support for them; this reference to the C library's marker of that support has the
// linker record the need.
extern "C" char GLIBC_ABI_DT_RELR;

namespace {

[[gnu::used, gnu::retain]] const void* const needsPackedRelocations = &GLIBC_ABI_DT_RELR;

}  // namespace
