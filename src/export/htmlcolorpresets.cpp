#include "export/htmlcolorpresets.h"

HTMLColorPresets::HTMLColorPresets(const QString &filePath) : m_filePath(filePath)
{
}
