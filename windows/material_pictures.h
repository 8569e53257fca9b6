#pragma once

#include "foundation/atomic_file.h"

#include <QString>

class t_picture;

// The material pictures on disk: one file per material in the pictures folder, named after the
// material with the extension .jpg, .jpeg, .png or .bmp. Readers take the first of the four that
// exists, in that order. Every path is the folder, the name made safe for a file name and the
// extension, so no name ("../logo", "a/b") reaches outside the folder.
class t_material_pictures {
public:
    // The folder ends with "/".
    explicit t_material_pictures(const QString& folder) : folder_(folder) {}

    // The name with every character a file name cannot hold turned into "_".
    static QString file_stem(const QString& name);
    // The folder + the stem + "." + the extension.
    QString path_of(const QString& name, const QString& extension) const;
    // The first picture file of the name that exists, in lookup order; empty when none.
    QString find(const QString& name) const;

    // Gives the picture of old_name to new_name under the same extension. Nothing moves, and false
    // comes back, when old_name has no picture, when new_name has one already under any extension
    // (one moved behind it could hide it or be hidden), or when the file system refuses.
    bool rename(const QString& old_name, const QString& new_name) const;
    // Deletes every picture file of the name.
    void remove(const QString& name) const;
    // Writes the picture's bytes as the name's picture with the given extension (lower-cased), and
    // only once they are in place deletes the name's files of the other extensions; a failed write
    // leaves every older file as it was. written_path: the file written to.
    t_write_result store(const QString& name, const t_picture& picture, const QString& extension,
                         QString& written_path) const;

private:
    QString folder_;
};
