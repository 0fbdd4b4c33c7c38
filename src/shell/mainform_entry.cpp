// Add, Edit, Search and Load All (wired when the entry windows land).
#include "shell/mainform.h"

void Mainform::onAdd() {}
void Mainform::onEdit() {}
void Mainform::onSearch() {}
void Mainform::onLoadAll() {}
void Mainform::unloadSearch() {}
