# Each <name>_fuzzer.cpp is a libFuzzer program. As a test it replays its seeds in corpus/<name>/;
# scripts/fuzz searches for more.

file(GLOB fuzzers CONFIGURE_DEPENDS fuzz/*_fuzzer.cpp)
foreach(source IN LISTS fuzzers)
    cmake_path(GET source STEM program)
    string(REPLACE "_fuzzer" "" name "${program}")
    sidelight_program(${program} SOURCES "${source}" LINK game)
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    file(GLOB seeds CONFIGURE_DEPENDS "fuzz/corpus/${name}/*")
    add_test(NAME "fuzz/${name}" COMMAND ${program} ${seeds})
endforeach()
