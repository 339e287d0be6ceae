#pragma once
// Gives every field the name of its label, so that a screen reader announces what it is: a label
// placed just before a field becomes its buddy and lends it its text; a field in a table of fields
// takes its row's caption and column's heading; a field without a label takes its group's title.
class QWidget;

void nameFieldsFromLabels(QWidget &root);
