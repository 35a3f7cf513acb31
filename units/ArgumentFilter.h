#pragma once
// The characters an argument edit accepts while it is typed into: a decimal
// number with an optional exponent. Positions count characters of the UTF-8
// text, not bytes, so that a letter of any alphabet is one character.
#include <cstddef>
#include <string>
#include <string_view>

// The 17 characters of a number: 0..9 . + - e E d D.
bool IsArgumentChar(char c);

// True when the text breaks the number syntax; *position is then the index
// (in characters) of the first offending character. A text may start with one
// sign, carry a sign right after an exponent letter or the point, and hold at
// most one point and one exponent letter (one of e, E, d, D, once). Where the
// point stands and whether digits follow is left to the reading of the number.
bool FindBadArgumentCharacter(std::string_view text, int* position);

// The text without every character that breaks the syntax, as if the first
// offending character were removed again and again until none is left; in one
// pass, for a pasted text of any length.
std::string WithoutBadArgumentCharacters(std::string_view text);

// The characters a change of the text put in: those between the part the
// text shares with the text before at its start and the part at its end (a
// typed character is one, a paste is as many as it brings).
int InsertedCharacters(std::string_view before, std::string_view after);

// Bytes of the character that starts at `offset` (1 for a byte that does not
// start a whole UTF-8 character).
std::size_t CharacterBytes(std::string_view text, std::size_t offset);
// Byte offset of the character with the given index (the text's size past the end).
std::size_t ByteOffsetOfCharacter(std::string_view text, int index);
// Removes the character with the given index, every byte of it, and gives the
// byte offset where it stood (nothing is removed past the end).
std::size_t RemoveCharacter(std::string& text, int index);
