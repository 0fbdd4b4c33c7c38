// View, Delete and Undelete (wired when the viewer and the deleted-tapes window land).
#include "shell/mainform.h"

void Mainform::onView() {}
void Mainform::onDelete() {}
void Mainform::onUndelete() {}
void Mainform::loadDeletedWindow() {}
void Mainform::unloadDeletedWindow() {}
