#pragma once

// How a failing check shows the values it compares: a QString as its text, a QByteArray as its text or
// its bytes, a DomainError as its domain, code and description, an enumeration's value by its name
// (ombrin::RecordingState::recording), instead of their raw bytes ("4-byte object <01-00 00-00>").
// GoogleTest finds a PrintTo in the namespace of the value's type from where the check is compiled, so
// every test source must see these: the precompiled header of the test programs includes this file, and a
// test defines no printer of its own for these types.
#include <QMetaEnum>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ombrin::test::enums {

template<typename T>
concept Enum = std::is_enum_v<T>;

// The compiler's own name of the value V ("ombrin::RecordingState::paused"), read from the function's
// signature as it writes it; empty for a value no enumerator has, which it writes as a cast.
template<auto V>
constexpr std::string_view nameOf()
{
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::size_t start = function.find("V = ") + 4;
    constexpr std::string_view name = function.substr(start, function.find_first_of(";]", start) - start);
    return name.starts_with('(') ? std::string_view() : name;
}

template<typename T>
constexpr std::string_view typeName()
{
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::size_t start = function.find("T = ") + 4;
    return function.substr(start, function.find_first_of(";]", start) - start);
}

// The values whose names are looked up when the program is built: every enumeration of the program's
// counts from 0 and stays well below this.
inline constexpr int namedValues = 128;

template<typename E, int... values>
constexpr std::array<std::string_view, sizeof...(values)> namesOf(std::integer_sequence<int, values...>)
{
    return {nameOf<static_cast<E>(values)>()...};
}

// By the enumerator's name; a value beyond the names looked up by Qt's, for a Q_ENUM (a network error);
// any other as ombrin::RecordingState(7).
template<Enum E>
void print(E value, std::ostream *os)
{
    static constexpr auto names = namesOf<E>(std::make_integer_sequence<int, namedValues>());
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (number >= 0 && number < namedValues && !names[std::size_t(number)].empty()) {
        *os << names[std::size_t(number)];
        return;
    }
    if constexpr (QtPrivate::IsQEnumHelper<E>::Value) {
        if (const char *key = QMetaEnum::fromType<E>().valueToKey(int(number))) {
            *os << typeName<E>() << "::" << key;
            return;
        }
    }
    *os << typeName<E>() << '(' << +number << ')';
}

// GoogleTest finds it through the namespace that declares the enumeration: Qt's classes' and the
// global ones, Qt's own, and the program's (below).
template<Enum E>
void PrintTo(const E &value, std::ostream *os)
{
    print(value, os);
}

} // namespace ombrin::test::enums

using ombrin::test::enums::PrintTo;
namespace Qt {
using ombrin::test::enums::PrintTo;
} // namespace Qt

QT_BEGIN_NAMESPACE
class QByteArray;
class QString;
// "text", UTF-8, with quotes, backslashes, control characters, spaces other than U+0020 and characters
// that show nothing written as escapes: "a\u{00a0}b\n" tells a no-break space and a line end apart.
void PrintTo(const QString &text, std::ostream *os);
// Bytes that are UTF-8 text as a QString is shown; others as "\x89PNG\r\n" (the first 256 only).
void PrintTo(const QByteArray &bytes, std::ostream *os);
QT_END_NAMESPACE

namespace ombrin {
class DomainError;
// DomainError("AudioRecorder", 2, "Failed to prepare recorder.")
void PrintTo(const DomainError &error, std::ostream *os);

// Every namespace of the program's that declares an enumeration.
using test::enums::PrintTo;
namespace media {
using test::enums::PrintTo;
} // namespace media
namespace test {
using enums::PrintTo;
} // namespace test
namespace widgetkit {
using test::enums::PrintTo;
} // namespace widgetkit
namespace widgetstyle {
using test::enums::PrintTo;
} // namespace widgetstyle
} // namespace ombrin
