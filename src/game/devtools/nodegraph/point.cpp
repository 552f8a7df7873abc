/*
 * Carries control from a node's output points along links to the input points of other nodes, and
 * reads and copies those links. Invoking an output invokes each linked input, which calls whatever
 * function was bound to it. A link sits in the lists of both its points, so `Disconnect` must
 * clear both sides.
 */
#include "game/devtools/nodegraph/point.h"

#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/graph.h"
#include "game/devtools/nodegraph/graph_setting.h"

namespace game {
namespace {

void Remove(std::vector<std::shared_ptr<Link>>& links, const Link* link) {
    std::erase_if(links, [link](const auto& each) { return each.get() == link; });
}

}  // namespace

void Point::Describe(engine::Type<Point>& type) {
    type.Field("_position", &Point::_position);
}

void InputPoint::Invoke() const {
    // An unbound input is skipped, as calling an empty `std::function` throws.
    if (_enter) {
        _enter();
    }
}

void OutputPoint::Describe(engine::Type<OutputPoint>& type) {
    type.Base<Point>().Field("_links", &OutputPoint::_links);
}

void OutputPoint::Invoke() const {
    // Iterates over a copy because an invoked node may change `_links`; the copy also keeps each
    // link alive until the loop ends.
    const std::vector<std::shared_ptr<Link>> links = _links;
    for (const auto& link : links) {
        // A link disconnected earlier in this same loop has a null input by now.
        if (link->Input()) {
            link->Input()->Invoke();
        }
    }
}

void Link::Describe(engine::Type<Link>& type) {
    type.Field("_inputPoint", &Link::_inputPoint);
}

void Link::Disconnect() {
    // Clearing the members first makes a repeated call harmless, and the local copies stay usable
    // if the link is destroyed below.
    InputPoint* input = std::exchange(_input, nullptr);
    OutputPoint* output = std::exchange(_output, nullptr);
    if (input) {
        Remove(input->_links, this);
    }
    if (output) {
        // Last, since the output's list may hold the link's last owner.
        Remove(output->_links, this);
    }
}

}  // namespace game

namespace engine {

void Codec<std::shared_ptr<game::Link>>::Read(Reader& reader, const Node& node,
                                              std::shared_ptr<game::Link>& value) {
    const TypeInfo& type = game::SettingBeingRead().GetLinkType();
    const std::shared_ptr<void> whole = type.CreateShared();
    if (!reader.ExpectScalar(node, "the id of the node that the link leads to")) {
        return;
    }
    // The id goes through the field's own codec, so a link class must describe `_inputPoint`,
    // directly or through its base.
    type.ReadField(reader, *type.FindField("_inputPoint"), node, whole.get());
    value = {whole,
             static_cast<game::Link*>(Instance{whole.get(), &type}.As(TypeOf<game::Link>()))};
}

void Codec<std::shared_ptr<game::Link>>::Copy(const Copier& copier,
                                              const std::shared_ptr<game::Link>& from,
                                              std::shared_ptr<game::Link>& to) {
    if (!from) {
        to = nullptr;
        return;
    }
    const game::Link& original = *from;
    // The dynamic type and whole-object address keep the copy in the original's own link class.
    to = std::static_pointer_cast<game::Link>(detail::CopyInline(
        copier, dynamic_cast<const void*>(&original), typeid(original), TypeOf<game::Link>()));
}

}  // namespace engine
