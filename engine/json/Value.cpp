/*
 * Reads typed values out of a parsed tree, carrying the key path along for error messages. A Value
 * is a light cursor: pointers to the document and to one node, plus the path. Member and element
 * reads make child cursors with longer paths, and the typed reads check the node's type before
 * converting it. The keyed overloads combine the two steps, through at for required members and
 * find for optional ones.
 */
#include "engine/json/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/json/Document.h"
#include "engine/json/Error.h"

namespace engine::json {

Value::Value(const Document& document, const nlohmann::json& node, std::string path)
    : document_(&document), node_(&node), path_(std::move(path)) {}

std::string Value::where() const { return document_->where(path_); }

void Value::fail(const std::string& what) const { throw Error(document_->message(path_, what)); }

double Value::number() const {
    if (!node_->is_number()) fail("expected a number");
    double value = node_->get<double>();
    // Parsed text cannot yield an infinity or NaN, but a tree built in code and given to a
    // Document can.
    if (!std::isfinite(value)) fail("expected a finite number");
    return value;
}

double Value::numberWithin(double limit) const {
    double value = number();
    if (std::abs(value) > limit) {
        std::ostringstream range;
        range << "expected a number from " << -limit << " to " << limit;
        fail(range.str());
    }
    return value;
}

int Value::integer() const {
    // Tests the value as a double, so 3.0 is accepted while 3.5 and 3000000000 are not. The range
    // check must come before the cast to int, which is undefined for a value out of range.
    auto whole = [](double v) {
        return v == std::floor(v) && v >= std::numeric_limits<int>::min() &&
               v <= std::numeric_limits<int>::max();
    };
    if (!node_->is_number() || !whole(node_->get<double>())) fail("expected a whole number");
    return int(node_->get<double>());
}

bool Value::boolean() const {
    if (!node_->is_boolean()) fail("expected true or false");
    return node_->get<bool>();
}

std::string Value::text() const {
    if (!node_->is_string()) fail("expected a string");
    return node_->get<std::string>();
}

Value Value::object() const {
    if (!node_->is_object()) fail("expected an object");
    return *this;
}

Value Value::array() const {
    if (!node_->is_array()) fail("expected an array");
    return *this;
}

// Gathers the unknown keys first, so one report covers the object: with only x known, members a, b
// and x give: unknown keys "a", "b". Returning the value lets calls be chained.
Value Value::keys(std::initializer_list<std::string_view> known) const {
    std::string unknown;
    int count = 0;
    for (const auto& item : object().node_->items()) {
        if (std::find(known.begin(), known.end(), item.key()) != known.end()) continue;
        unknown += std::string(count++ ? ", " : "") + "\"" + item.key() + "\"";
    }
    if (count)
        document_->unknownKeys(path_, (count == 1 ? "unknown key " : "unknown keys ") + unknown);
    return *this;
}

// The root's path is empty, so a first key stands without a leading dot: "blocks", later
// "blocks[3].items".
std::string Value::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

bool Value::has(std::string_view key) const { return object().node_->contains(key); }

// A member that is present but null is still found, so a typed read with a fallback fails on it
// instead of using the fallback.
std::optional<Value> Value::find(std::string_view key) const {
    // object() returns a copy of the cursor, but both point to the same node, so the iterator may
    // be compared with node_->end().
    auto it = object().node_->find(key);
    if (it == node_->end()) return std::nullopt;
    return Value(*document_, *it, pathOf(key));
}

Value Value::at(std::string_view key) const {
    auto it = object().node_->find(key);
    // Thrown directly because fail would name this object's path rather than the missing member's.
    if (it == node_->end()) throw Error(document_->message(pathOf(key), "missing"));
    return Value(*document_, *it, pathOf(key));
}

double Value::number(std::string_view key) const { return at(key).number(); }
// The fallback covers absence alone; a member of the wrong type still fails.
double Value::number(std::string_view key, double fallback) const {
    auto v = find(key);
    return v ? v->number() : fallback;
}
int Value::integer(std::string_view key) const { return at(key).integer(); }
int Value::integer(std::string_view key, int fallback) const {
    auto v = find(key);
    return v ? v->integer() : fallback;
}
bool Value::boolean(std::string_view key) const { return at(key).boolean(); }
bool Value::boolean(std::string_view key, bool fallback) const {
    auto v = find(key);
    return v ? v->boolean() : fallback;
}
std::string Value::text(std::string_view key) const { return at(key).text(); }
std::string Value::text(std::string_view key, const std::string& fallback) const {
    auto v = find(key);
    return v ? v->text() : fallback;
}
Value Value::object(std::string_view key) const { return at(key).object(); }
Value Value::array(std::string_view key) const { return at(key).array(); }

std::vector<Value> Value::elements() const {
    std::vector<Value> out;
    const nlohmann::json& list = *array().node_;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        out.emplace_back(*document_, list[i], path_ + "[" + std::to_string(i) + "]");
    return out;
}

// An absent member reads as an empty list, but one that is not an array fails.
std::vector<Value> Value::elements(std::string_view key) const {
    auto v = find(key);
    return v ? v->elements() : std::vector<Value>{};
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    std::vector<std::pair<std::string, Value>> out;
    for (const auto& item : object().node_->items())
        out.emplace_back(item.key(), Value(*document_, item.value(), pathOf(item.key())));
    return out;
}

}  // namespace engine::json
