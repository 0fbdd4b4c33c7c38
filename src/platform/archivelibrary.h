// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libarchive, loaded at its first use: with the compressors and the XML
// library it pulls in it is resident pages that a session without a backup,
// a restore or a spreadsheet import never needs.
#include <QString>

#include <archive.h>
#include <archive_entry.h>

// Names the libarchive functions in one list, which is expanded with a different F for each use:
// here into the pointer members of ArchiveLibrary, and in the loader into one lookup per member.
// The two therefore cannot drift apart. Callers ask archiveLibrary() for the filled table, test it
// for null and then call through it, as in lib->archive_read_new(). A function that is to be
// called this way has to be added to the list first, spelled exactly as libarchive exports it,
// because the same word becomes the member's name and the symbol looked up.
#define VONDLE_ARCHIVE_FUNCTIONS(F)                                                                                    \
    F(archive_entry_filetype)                                                                                          \
    F(archive_entry_free)                                                                                              \
    F(archive_entry_new)                                                                                               \
    F(archive_entry_pathname)                                                                                          \
    F(archive_entry_pathname_utf8)                                                                                     \
    F(archive_entry_set_filetype)                                                                                      \
    F(archive_entry_set_mtime)                                                                                         \
    F(archive_entry_set_pathname_utf8)                                                                                 \
    F(archive_entry_set_perm)                                                                                          \
    F(archive_entry_set_size)                                                                                          \
    F(archive_error_string)                                                                                            \
    F(archive_free)                                                                                                    \
    F(archive_read_data)                                                                                               \
    F(archive_read_free)                                                                                               \
    F(archive_read_new)                                                                                                \
    F(archive_read_next_header)                                                                                        \
    F(archive_read_open)                                                                                               \
    F(archive_read_open_fd)                                                                                            \
    F(archive_read_support_filter_gzip)                                                                                \
    F(archive_read_support_format_tar)                                                                                 \
    F(archive_read_support_format_zip)                                                                                 \
    F(archive_set_error)                                                                                               \
    F(archive_write_add_filter_gzip)                                                                                   \
    F(archive_write_close)                                                                                             \
    F(archive_write_data)                                                                                              \
    F(archive_write_header)                                                                                            \
    F(archive_write_new)                                                                                               \
    F(archive_write_open)                                                                                              \
    F(archive_write_set_bytes_in_last_block)                                                                           \
    F(archive_write_set_format_pax_restricted)

// The functions the program calls, each under its own name.
struct ArchiveLibrary {
// For archive_free this gives "decltype(&::archive_free) archive_free = nullptr;". The :: is
// needed because the member has the function's own name: it makes the lookup find the declaration
// from archive.h. The pointer type comes from that header, so calls through the table are checked
// like direct ones. decltype does not evaluate its operand, so naming the function here does not
// make the program need the library at link time.
#define VONDLE_ARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    // The members start null and are filled when the library is loaded. The table is handed out
    // only if each of them was found, so callers need not test single pointers. In turn, one name
    // that the installed library lacks makes the whole table unavailable.
    VONDLE_ARCHIVE_FUNCTIONS(VONDLE_ARCHIVE_POINTER)
#undef VONDLE_ARCHIVE_POINTER
};

// Loaded at the first call and kept; null when it cannot be loaded, with
// error (when given) saying why.
const ArchiveLibrary *archiveLibrary(QString *error = nullptr);

// For tests, before the first use: the library to load instead of the system's.
void setArchiveLibraryName(const QString &name, int version);
