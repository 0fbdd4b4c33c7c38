// Options, Tool Options and the tool items (wired when the preferences land).
#include "shell/mainform.h"

void Mainform::onOptions() {}
void Mainform::onToolOptions() {}
void Mainform::onTool(int) {}
