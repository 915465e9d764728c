#pragma once

#include <string>
#include <string_view>

// Pictures and sounds, made from the text that describes them. Each function throws when that text is wrong.

namespace qiluan {

struct Picture {
  std::string png;
  int border = 0;  ///< The pixels along each edge that a nine-slice doesn't stretch; 0 for a plain picture.
};

/// One pixel for each unit of the root's `width` and `height`. Its `data-border` makes the picture a nine-slice.
Picture RenderSvg(std::string_view svg);

/// A round badge that bears one character. `body` is "jade" or "blood". `ring` is "#RRGGBB", a quality from "1" to
/// "5", "gold", "bright", "dim" or "red".
Picture RenderMedallion(std::string_view character, std::string_view body, std::string_view ring);

/// A WAV file of plucked notes. The score's words are:
///  - a note such as "A4" or "F#5", several joined by "+", or "-" for a rest: each takes one step
///  - "step=0.25", "ring=1.5", "gain=0.4": from here on a step's length, the seconds in which a note dies away,
///    and its loudness
///  - "|": back to the start, for another voice
///  - "loop": what rings past the last step sounds at the start, so that the clip repeats without a seam
std::string SynthesiseSound(std::string_view score);

}  // namespace qiluan
