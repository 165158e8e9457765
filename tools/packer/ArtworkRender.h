#pragma once
// The drawn pictures of every holder as PNG files in the data folder: each at
// the size it is shown at and at twice that, under the names the program looks
// for (Artwork::fileName). A file that holds the same bytes already is left
// alone. Returns the exit code: 0, or 1 when a file cannot be written.
#include <QString>

int writeArtwork(const QString& dataDir);

// The program's icon, drawn from the logo: a 256 x 256 PNG at `path`.
int writeIcon(const QString& path);
