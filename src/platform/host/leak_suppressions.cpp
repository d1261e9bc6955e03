/// The leak checker asks for this when it is linked in. The font list of the system lives until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
