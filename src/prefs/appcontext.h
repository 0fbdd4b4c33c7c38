// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows share for the whole run; owned by the main window and
// handed to every dialog it opens.
class RecordStore;
struct Options;
class Prompter;
class Settings;
class AppFolder;
class PictureStore;

struct AppContext {
    RecordStore &store;
    Options &options;
    Prompter &prompter;
    Settings &settings;
    const AppFolder &folder;
    // The tapes' pictures; none where the opener keeps none (tests, tools).
    PictureStore *pictures = nullptr;
};
