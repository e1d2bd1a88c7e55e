#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace controls {

class Label;
class ListBox;

// Lists whose lines pad their fields with blanks to stand in columns need a font in which every
// character is equally wide; their headings keep the window's proportional font. These helpers
// give such a list its font and put its headings where the columns fall.

// A run of characters other than blanks in a text: characters start to start + length - 1.
struct Field {
    int start;
    int length;
};
std::vector<Field> fieldsOf(const QString& text);

// A font of one width, bold and sized like `like`. With a pitch, its size is chosen to fit the
// pitch and its spacing makes every character advance exactly `pitch` pixels.
QFont fixedPitchFont(const QFont& like, qreal pitch = 0);

// Where an item's text starts inside a list box, in pixels from the list's left edge.
int listTextLeft(const ListBox& list);

// The middle of character `index` (from 0) of a left-aligned label's caption, in pixels from
// the label's left edge.
qreal captionCharacterCentre(const Label& label, int index);

// A character of a heading's caption and the column of the list's lines that belongs under it,
// as the middle of the field in characters (the field of characters 0 to 2 has its middle at 1.5).
struct HeadingColumn {
    int headingIndex;
    qreal listColumn;
};

// Gives the list the font of one width whose pitch is the heading's digits' (narrower when
// rows of rowLength characters would not fit the list; 0: rows scroll sideways), then places
// the heading (see placeHeading).
void lineUpUnder(ListBox& list, Label& heading, const std::vector<HeadingColumn>& columns,
                 int rowLength = 0);

// Draws each field of a heading's caption (a run of characters other than blanks) centred over
// the middle of the list columns its characters head, in the list's present font. Further
// heading lines of one list use this.
void placeHeading(Label& heading, const ListBox& list, const std::vector<HeadingColumn>& columns);

// Draws the first fields of the list's items centred on the given columns (middles in
// characters), in the list's present font, however many digits each has.
void centreFieldsOn(ListBox& list, const std::vector<qreal>& listColumns);

}  // namespace controls
