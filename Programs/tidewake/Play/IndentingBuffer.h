// An output stream filter that indents every line, so what a shared printer writes sits under a scene's title.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

/** Writes through to another stream, each line indented, so the map's printout sits under the scene's title. */
class FIndentingBuffer final : public std::streambuf
{
public:
    FIndentingBuffer(std::ostream& InTarget, std::string InIndent) : Target(InTarget), Indent(std::move(InIndent)) {}

protected:
    int_type overflow(int_type Char) override
    {
        if (traits_type::eq_int_type(Char, traits_type::eof()))
        {
            return traits_type::not_eof(Char);
        }
        if (bLineStart)
        {
            Target << Indent;
        }
        Target.put(traits_type::to_char_type(Char));
        bLineStart = traits_type::to_char_type(Char) == '\n';
        return Char;
    }

private:
    std::ostream& Target;
    std::string Indent;
    bool bLineStart = true;
};
