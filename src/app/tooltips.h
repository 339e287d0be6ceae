#pragma once
// What each button and field of the window does or holds, as its tooltip: one table by objectName,
// applied to a page when it is built and to the port row. A field bound to a settings field already
// carries that field's meaning; the table fills what has none.
class QWidget;

// Gives every widget under root that the table names, and that has no tooltip yet, its text.
void applyToolTips(QWidget &root);
