#pragma once
// Small helpers shared by the test executables.
#include <QString>
#include <QTemporaryDir>
