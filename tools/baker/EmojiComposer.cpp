/*
 * Parses a layered picture description, turns each layer into an SVG group around its icon's body
 * and joins the groups in list order, so later layers paint over earlier ones. Within a layer the
 * shape filter runs first and recolouring second, both on the body text; cropping, placement,
 * flips and rotation are then expressed by the elements wrapped around it.
 */
#include "tools/baker/EmojiComposer.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "engine/json/Document.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/EmojiSet.h"
#include "tools/baker/NumberText.h"

namespace baker {

namespace {

using engine::json::Value;

// Applied to both the recolour keys and the colours found in a body, which makes their comparison
// ignore case. The unsigned char parameter matters: tolower is undefined for negative values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isShape(const char* name) {
    static const char* const kShapes[] = {"path",    "circle",   "ellipse", "rect",
                                          "polygon", "polyline", "line"};
    return std::any_of(std::begin(kShapes), std::end(kShapes),
                       [&](const char* shape) { return std::strcmp(shape, name) == 0; });
}

// Walks depth first, so list positions follow document order. Containers are entered but take no
// index: a group holding a path and a circle, followed by a rect, gives path 0, circle 1, rect 2.
// Shapes inside defs are passed over, so they can be neither counted nor removed.
void collectShapes(pugi::xml_node node, std::vector<pugi::xml_node>& shapes) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "defs") == 0) continue;
        if (isShape(child.name())) {
            shapes.push_back(child);
        } else {
            collectShapes(child, shapes);
        }
    }
}

// Keys that differ only in case fall together here, and the one visited last wins. Without
// "recolor" the empty map makes recolor() return the body unchanged.
std::map<std::string, std::string> colourMap(const Value& layer) {
    std::map<std::string, std::string> map;
    if (!layer.has("recolor")) return map;
    for (const auto& [from, to] : layer.object("recolor").members()) map[lower(from)] = to.text();
    return map;
}

std::vector<int> indexList(const Value& layer) {
    std::vector<int> keep;
    for (const Value& index : layer.elements("keep")) keep.push_back(index.integer());
    return keep;
}

// The icon's units shown: the whole icon, or the "crop" rectangle [x, y, w, h].
std::string viewBox(const Value& layer, const EmojiIcon& icon) {
    // For a 32 by 32 icon, a crop of 8, 0, 16, 32 shows its middle half. That part is stretched to
    // the layer's full width and height, because the nested svg sets preserveAspectRatio to none.
    if (!layer.has("crop"))
        return "0 0 " + NumberText::of(icon.width) + " " + NumberText::of(icon.height);
    Value crop = layer.array("crop");
    std::vector<Value> sides = crop.elements();
    if (sides.size() != 4) crop.fail("expected [x, y, width, height]");
    std::string box;
    for (const Value& side : sides) box += (box.empty() ? "" : " ") + NumberText::of(side.number());
    return box;
}

std::string layerSvg(const Value& json, double canvasW, double canvasH, EmojiSet& emoji) {
    Value layer = json.keys({"icon", "x", "y", "width", "height", "crop", "recolor", "keep",
                             "flipX", "flipY", "rotate", "opacity"});
    EmojiIcon icon = emoji.icon(layer.text("icon"), layer.at("icon").where());
    std::string body = icon.body;
    if (layer.has("keep"))
        body = EmojiComposer::keepShapes(body, indexList(layer), layer.at("keep").where());
    body = EmojiComposer::recolor(body, colourMap(layer));
    // A layer without a position or size covers the whole canvas.
    double x = layer.number("x", 0), y = layer.number("y", 0);
    double w = layer.number("width", canvasW), h = layer.number("height", canvasH);
    double cx = x + w / 2, cy = y + h / 2;
    std::ostringstream out;
    // SVG applies the transform list from right to left: the layer's centre moves to the origin,
    // the flip comes next, then the rotation, then the move back. With x 10 and width 20 the
    // centre is 20, so flipX sends the left edge 10 to -10, then 10, then 30, and the layer stays
    // in its box.
    out << "<g transform=\"translate(" << NumberText::of(cx) << " " << NumberText::of(cy)
        << ") rotate(" << NumberText::of(layer.number("rotate", 0)) << ") scale("
        << (layer.boolean("flipX", false) ? -1 : 1) << " "
        << (layer.boolean("flipY", false) ? -1 : 1) << ") translate(" << NumberText::of(-cx) << " "
        << NumberText::of(-cy) << ")\" opacity=\"" << NumberText::of(layer.number("opacity", 1))
        << "\"><svg x=\"" << NumberText::of(x) << "\" y=\"" << NumberText::of(y) << "\" width=\""
        << NumberText::of(w) << "\" height=\"" << NumberText::of(h) << "\" viewBox=\""
        << viewBox(layer, icon) << "\" preserveAspectRatio=\"none\" overflow=\"hidden\">" << body
        << "</svg></g>";
    return out.str();
}

// An empty result means no pivot was given, and compose() then leaves the attribute out. The raw
// JSON is inspected because both a word and a pair of numbers are accepted.
std::string pivotText(const Value& top) {
    if (!top.has("pivot")) return "";
    Value at = top.at("pivot");
    const nlohmann::json& pivot = at.raw();
    if (pivot.is_string() && pivot.get<std::string>() == "center") return "center";
    if (pivot.is_array() && pivot.size() == 2 && pivot[0].is_number() && pivot[1].is_number()) {
        return NumberText::of(pivot[0].get<double>()) + " " +
               NumberText::of(pivot[1].get<double>());
    }
    at.fail("expected \"center\" or [x, y]");
}

}  // namespace

// Copies the body through, swapping colours as it goes. Replacement text is not scanned again, so
// a map may exchange two colours, such as #000 for #fff and #fff for #000.
std::string EmojiComposer::recolor(const std::string& body,
                                   const std::map<std::string, std::string>& map) {
    if (map.empty()) return body;
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] != '#') {
            out += body[i++];
            continue;
        }
        // Takes the longest run of hex digits, so a key "#abc" does not match the start of
        // "#abcdef". A "#" followed by no hex digit forms a token of its own; end is still at
        // least i + 1, so the loop moves on.
        std::size_t end = i + 1;
        while (end < body.size() && std::isxdigit(static_cast<unsigned char>(body[end]))) ++end;
        auto found = map.find(lower(body.substr(i, end - i)));
        out += found == map.end() ? body.substr(i, end - i) : found->second;
        i = end;
    }
    return out;
}

std::string EmojiComposer::keepShapes(const std::string& body, const std::vector<int>& keep,
                                      const std::string& source) {
    pugi::xml_document doc;
    // A body may hold several top-level elements; the wrapper gives them the single root that
    // document_element() returns.
    std::string wrapped = "<g>" + body + "</g>";
    if (!doc.load_buffer(wrapped.data(), wrapped.size())) {
        throw BakeError(source + ": emoji body is not XML");
    }
    std::vector<pugi::xml_node> shapes;
    collectShapes(doc.document_element(), shapes);
    // All indices are checked before anything is removed. Repeated indices do no harm, since the
    // list is only searched.
    for (int index : keep) {
        if (index < 0 || index >= static_cast<int>(shapes.size())) {
            throw BakeError(source + ": \"keep\" index " + std::to_string(index) +
                            " is outside 0.." + std::to_string(shapes.size() - 1));
        }
    }
    // The shapes were gathered beforehand, so a removal does not shift the indices of the rest. No
    // listed shape lies inside another, because the walk does not enter shapes, so each handle
    // stays valid until its turn. An empty list removes every drawn shape.
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        if (std::find(keep.begin(), keep.end(), i) == keep.end()) {
            shapes[static_cast<std::size_t>(i)].parent().remove_child(
                shapes[static_cast<std::size_t>(i)]);
        }
    }
    std::ostringstream out;
    // Prints the wrapper's children without the wrapper itself; the raw format adds no indentation
    // or line breaks.
    for (pugi::xml_node child : doc.document_element().children()) {
        child.print(out, "", pugi::format_raw);
    }
    return out.str();
}

std::string EmojiComposer::compose(const std::string& json, const std::string& source,
                                   EmojiSet& emoji) {
    engine::json::Document document = engine::json::Document::parse(json, source);
    Value top = document.root().keys({"width", "height", "pivot", "trim", "layers"});
    double width = top.number("width"), height = top.number("height");
    std::vector<Value> layers = top.array("layers").elements();
    if (layers.empty()) top.at("layers").fail("expected a non-empty list");
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << NumberText::of(width)
        << "\" height=\"" << NumberText::of(height) << "\" viewBox=\"0 0 " << NumberText::of(width)
        << " " << NumberText::of(height) << "\"";
    std::string pivot = pivotText(top);
    // Pivot and trim travel as data attributes, which do not affect how the SVG is drawn. Trim is
    // written only when switched off.
    if (!pivot.empty()) svg << " data-pivot=\"" << pivot << "\"";
    if (!top.boolean("trim", true)) svg << " data-trim=\"none\"";
    svg << ">";
    for (const Value& layer : layers) svg << layerSvg(layer, width, height, emoji);
    svg << "</svg>";
    return svg.str();
}

}  // namespace baker
