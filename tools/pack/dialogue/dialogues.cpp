/*
 * Plans a single job over all dialogue scripts, because the table it writes holds rows from each
 * of them. The job reads one script after another, parses it for its labels, adds a row per label
 * and copies the script unchanged. The table is written last, once the rows are complete.
 */
#include "pack/dialogue/dialogues.h"

#include <fmt/format.h>

#include "engine/object/types/reader.h"
#include "game/dialogue/graph/chat_node_manager.h"
#include "game/dialogue/graph/dialog_graph.h"

namespace pack {
namespace {

using game::ChatNodeManager;
using game::DialogGraph;

bool IsDialogue(const std::string& file) {
    return file.starts_with(DialogGraph::kFolder) && file.ends_with(DialogGraph::kExtension);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

/// Adds the bindings of one dialogue to the table. A key names the dialogue before its "|".
void Bind(std::string& table, std::string_view path,
          const std::vector<DialogGraph::Label>& labels) {
    // Cuts the folder off, so a path of kFolder plus `intro` with a label `hi` gives the key
    // `intro|hi`, while the dialogue column keeps the whole path.
    const std::string_view group = path.substr(DialogGraph::kFolder.size());
    for (const DialogGraph::Label& label : labels) {
        table += fmt::format("- {{key: {}, dialogue: {}, node: {}}}\n",
                             Quoted(fmt::format("{}|{}", group, label.name)), path, label.guid);
    }
}

void BuildDialogues(JobContext& context, const std::vector<std::string>& files) {
    std::string table = "# Made by the packer from the dialogues' scripts.\n";
    for (const std::string& file : files) {
        const std::optional<std::string> bytes = context.ReadSource(file);
        // ReadSource has reported it already, and that problem marks the job as failed, so the
        // other scripts can still be checked.
        if (!bytes) {
            continue;
        }
        engine::Reader reader(file, context.Problems());
        // The subtraction cannot underflow, since IsDialogue let through only names that end in
        // the extension.
        const std::string path = file.substr(0, file.size() - DialogGraph::kExtension.size());
        std::vector<DialogGraph::Label> labels;
        DialogGraph::Parse(path, *bytes, reader, &labels);
        Bind(table, path, labels);
        context.WriteOutput(file, *bytes);
    }
    context.WriteOutput(fmt::format("{}{}", ChatNodeManager::kPath, ChatNodeManager::kExtension),
                        table);
}

}  // namespace

std::vector<Job> PlanDialogues(const std::vector<std::string>& files) {
    std::vector<std::string> dialogues;
    std::ranges::copy_if(files, std::back_inserter(dialogues), IsDialogue);
    // Without dialogues no table is made, and one left by an earlier run is deleted as stale.
    if (dialogues.empty()) {
        return {};
    }
    return {{
        .name = "dialogues",
        .inputs = dialogues,
        .run = [dialogues](JobContext& context) { BuildDialogues(context, dialogues); },
    }};
}

}  // namespace pack
