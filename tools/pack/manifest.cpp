/*
 * Keeps the record of earlier jobs in a text file within the store, one line per output: quoted
 * job name, fingerprint, quoted output. A job with several outputs repeats its name and
 * fingerprint, and ReadManifest gathers the lines back into one record.
 */
#include "pack/manifest.h"

#include <iomanip>
#include <sstream>

#include "engine/assets/files.h"
#include "engine/assets/resource_store.h"

namespace pack {
namespace {

constexpr std::string_view kFileName = ".manifest";

}  // namespace

Manifest ReadManifest(const std::filesystem::path& store) {
    Manifest manifest;
    std::istringstream text(engine::ReadWholeFile(store / kFileName).value_or(""));
    std::string name;
    std::uint64_t fingerprint = 0;
    std::string output;
    // Stops at the first entry that does not parse and keeps those before it; jobs lost this way
    // are run again.
    while (text >> std::quoted(name) >> fingerprint >> std::quoted(output)) {
        // Outputs get deleted when they are stale, so none may lie outside the store.
        if (engine::ResourceStore::IsInside(output)) {
            manifest[name].fingerprint = fingerprint;
            manifest[name].outputs.push_back(output);
        }
    }
    return manifest;
}

bool WriteManifest(const std::filesystem::path& store, const Manifest& manifest) {
    std::ostringstream text;
    for (const auto& [name, record] : manifest) {
        // A job without outputs leaves no line, so the next run does not know it and runs it
        // again.
        for (const std::string& output : record.outputs) {
            text << std::quoted(name) << ' ' << record.fingerprint << ' ' << std::quoted(output)
                 << '\n';
        }
    }
    return engine::WriteWholeFile(store / kFileName, text.str());
}

}  // namespace pack
