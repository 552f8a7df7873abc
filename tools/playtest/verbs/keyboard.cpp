/*
 * Turns a script's key names and text into input on the virtual keyboard, with each change made
 * inside play.Perform. Plain key verbs set one key up or down, while typing sends characters one
 * at a time, along with the matching key where there is one.
 */
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

void SetKey(Play& play, Key key, bool down) {
    play.Perform([&](VirtualDevices& devices) { devices.SetKey(key, down); });
}

/// The key of a letter, a digit or a space.
std::optional<Key> KeyThatTypes(char c) {
    // Counts on the letters and the digits each being consecutive in Key: 'c' is Key::A plus 2.
    // Both cases of a letter give the same key, and no Shift is pressed.
    const auto after = [](Key first, int offset) { return Key(static_cast<int>(first) + offset); };
    if (c >= 'a' && c <= 'z') {
        return after(Key::A, c - 'a');
    }
    if (c >= 'A' && c <= 'Z') {
        return after(Key::A, c - 'A');
    }
    if (c >= '0' && c <= '9') {
        return after(Key::Digit0, c - '0');
    }
    return c == ' ' ? std::optional(Key::Space) : std::nullopt;
}

// Needs a non-empty string, since the search starts at the second byte. UTF-8 continuation bytes
// look like 10xxxxxx, so "é" (C3 A9) has length 2: A9 & C0 is 80, which begins no character.
std::size_t FirstCharacterLength(std::string_view utf8) {
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return std::find_if(utf8.begin() + 1, utf8.end(), beginsCharacter) - utf8.begin();
}

/// The keys go down too, as a player's would, so that a game that acts on them is found out.
void TypeText(Play& play, std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = text.substr(0, FirstCharacterLength(text));
        const std::optional<Key> key = KeyThatTypes(character.front());
        play.Perform([&](VirtualDevices& devices) {
            // Checked again for each character, because an earlier one may have closed the field.
            // The error quotes only the text still untyped.
            if (!Devices().WantsText()) {
                throw std::runtime_error(fmt::format("nothing is taking the text '{}'", text));
            }
            if (key) {
                devices.SetKey(*key, true);
            }
            devices.TypeCharacter(character);
            if (key) {
                devices.SetKey(*key, false);
            }
        });
        text.remove_prefix(character.size());
    }
}

}  // namespace

void DefineKeyboardVerbs(Script& script, Play& play) {
    script.Define("key_down", [&](Key key) { SetKey(play, key, true); });
    script.Define("key_up", [&](Key key) { SetKey(play, key, false); });
    script.Define("key", [&](Key key) {
        // Down and up are separate Perform calls, unlike in TypeText, where both fall within one.
        SetKey(play, key, true);
        SetKey(play, key, false);
    });
    script.Define("type_text", [&](const std::string& text) { TypeText(play, text); });
}

}  // namespace playtest
