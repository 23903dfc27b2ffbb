/*
 * Passes each parser event on to the library's document builder while keeping a stack of the lists
 * and objects that are open. Each stack entry holds the current index or key, so the stack spells
 * out the path of the value being read. A syntax error or too deep a nesting turns that path into
 * a message and stops the parse, and parseJsonText then returns either the document or the
 * message.
 */
#include "engine/core/JsonText.h"

#include <vector>

#include "engine/core/Text.h"

namespace eng {
using nlohmann::json;

namespace {
// Builds the document like the library's own reader and keeps the path of the value being
// read, so that an error can name it.
class PathSax {
public:
    // The false keeps the builder from throwing; it writes straight into result, which must
    // outlive this object.
    PathSax(json& result, int maxDepth) : dom_(result, false), maxDepth_(maxDepth) {}

    bool null() { return scalar(dom_.null()); }
    bool boolean(bool v) { return scalar(dom_.boolean(v)); }
    bool number_integer(json::number_integer_t v) { return scalar(dom_.number_integer(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return scalar(dom_.number_unsigned(v)); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return scalar(dom_.number_float(v, s)); }
    bool string(json::string_t& v) { return scalar(dom_.string(v)); }
    bool binary(json::binary_t& v) { return scalar(dom_.binary(v)); }
    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool key(json::string_t& k) {
        frames_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() { return close(dom_.end_object()); }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_array() { return close(dom_.end_array()); }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
        // 406 is the library's id for a number that overflows, such as 1e400.
        if (e.id == 406)
            error_ = "a number beyond the range of a double: " + shortText(token);
        else
            error_ = validUtf8(e.what());  // it quotes the bytes it stopped at
        error_ = at() + error_;
        return false;
    }

    const std::string& error() const { return error_; }

private:
    struct Frame {
        bool array;
        std::size_t index = 0;
        std::string key;
    };
    // "objects[2].position[0]"; a very deep place shows its first and last steps.
    std::string at() const {
        auto step = [&](std::size_t i) {
            const Frame& f = frames_[i];
            if (f.array) return "[" + std::to_string(f.index) + "]";
            return (i == 0 ? "" : ".") + shortText(f.key, 60);
        };
        std::string p;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            // With 20 open levels this prints steps 0 to 5, then "8 more levels", then steps 14 to
            // 19.
            if (frames_.size() > 12 && i == 6) {
                p += "...(" + std::to_string(frames_.size() - 12) + " more levels)...";
                i = frames_.size() - 6;
            }
            p += step(i);
        }
        return p.empty() ? std::string() : "at " + p + ": ";
    }
    // The index moves on only once an element is complete, so while the third element is read it
    // is 2, and an error there names [2].
    void valueDone() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    bool scalar(bool ok) {
        valueDone();
        return ok;
    }
    // Checked before the push: with a limit of 256, the 257th nested container is refused and the
    // path names its place. Returning false also keeps the builder from seeing it.
    bool open(bool array) {
        if (static_cast<int>(frames_.size()) >= maxDepth_) {
            error_ = at() + "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        frames_.push_back(Frame{array, 0, {}});
        return true;
    }
    // The container's own frame goes first, so that valueDone advances the list around it.
    bool close(bool ok) {
        frames_.pop_back();
        valueDone();
        return ok;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int maxDepth_;
    std::vector<Frame> frames_;
    std::string error_;
};
}  // namespace

std::optional<json> parseJsonText(const std::string& text, std::string& error, int maxDepth) {
    json result;
    PathSax sax(result, maxDepth);
    // The last argument makes the parse strict: anything but white space after the document is an
    // error.
    const bool ok = json::sax_parse(text, &sax, json::input_format_t::json, true);
    if (ok && sax.error().empty()) return result;
    error = sax.error().empty() ? "not a complete JSON document" : sax.error();
    return std::nullopt;
}

}  // namespace eng
