// Export Report and the table style presets (wired when the export lands).
#include "shell/mainform.h"

void Mainform::onExport() {}
void Mainform::unloadExportDialog() {}
void Mainform::loadPresetsAtStartUp() {}
