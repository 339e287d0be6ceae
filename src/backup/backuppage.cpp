#include "backup/backuppage.h"

#include "app/host.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/rowedit.h"
#include "backup/settingsfile.h"
#include "link/answerframe.h"
#include "link/mtext.h"
#include "settings/settingspage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const BackupPage::RowMembers BackupPage::s_rows[BulkRowCount] = {
    {&BackupPage::CheckBox23, &BackupPage::Edit69}, {&BackupPage::CheckBox24, &BackupPage::Edit70},
    {&BackupPage::CheckBox25, &BackupPage::Edit71}, {&BackupPage::CheckBox26, &BackupPage::Edit72},
    {&BackupPage::CheckBox27, &BackupPage::Edit73}, {&BackupPage::CheckBox28, &BackupPage::Edit74},
    {&BackupPage::CheckBox29, &BackupPage::Edit75}, {&BackupPage::CheckBox30, &BackupPage::Edit76},
    {&BackupPage::CheckBox31, &BackupPage::Edit77}, {&BackupPage::CheckBox32, &BackupPage::Edit78},
    {&BackupPage::CheckBox33, &BackupPage::Edit79}, {&BackupPage::CheckBox20, &BackupPage::Edit66},
    {&BackupPage::CheckBox48, &BackupPage::Edit85}, {&BackupPage::CheckBox19, &BackupPage::Edit65},
    {&BackupPage::CheckBox21, &BackupPage::Edit67}, {&BackupPage::CheckBox17, &BackupPage::Edit63},
    {&BackupPage::CheckBox18, &BackupPage::Edit64}, {&BackupPage::CheckBox22, &BackupPage::Edit68},
    {&BackupPage::CheckBox50, &BackupPage::Edit94}, {&BackupPage::CheckBox52, &BackupPage::Edit96},
    {&BackupPage::CheckBox51, &BackupPage::Edit95},
};

BackupPage::BackupPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet8"));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *area = new QWidget;
    buildRows(area);
    ScrollBox1->setWidget(area);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(buildPanel());
}

void BackupPage::buildRows(QWidget *area)
{
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);

    Button43 = new QPushButton(BackupTexts::SelectAll, area);
    Button43->setObjectName(QStringLiteral("Button43"));
    Button44 = new QPushButton(BackupTexts::SelectNone, area);
    Button44->setObjectName(QStringLiteral("Button44"));
    connect(Button43, &QPushButton::clicked, this, &BackupPage::Button43Click);
    connect(Button44, &QPushButton::clicked, this, &BackupPage::Button44Click);
    auto *selection = new QHBoxLayout;
    selection->addWidget(Button43);
    selection->addWidget(Button44);
    selection->addStretch(1);
    column->addLayout(selection);
    column->addSpacing(4);

    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const BulkRowInfo &info = bulkRowInfo(entry);
        auto *caption = new QLabel(info.caption, area);
        auto *check = new QCheckBox(area);
        check->setObjectName(info.checkBox);
        auto *edit = new RowEdit(area);
        edit->setObjectName(info.edit);
        edit->setFixedWidth(600);
        this->*s_rows[entry - 1].check = check;
        this->*s_rows[entry - 1].edit = edit;

        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(check);
        row->addWidget(edit);
        row->addStretch(1);
        column->addWidget(caption);
        column->addLayout(row);
    }
    column->addStretch(1);
}

QWidget *BackupPage::buildPanel()
{
    Panel27 = new QWidget(this);
    Panel27->setObjectName(QStringLiteral("Panel27"));
    Button41 = new QPushButton(BackupTexts::Read, Panel27);
    Button41->setObjectName(QStringLiteral("Button41"));
    Button42 = new QPushButton(BackupTexts::Write, Panel27);
    Button42->setObjectName(QStringLiteral("Button42"));
    Button49 = new QPushButton(BackupTexts::Compare, Panel27);
    Button49->setObjectName(QStringLiteral("Button49"));
    SpeedButton5 = new QToolButton(Panel27);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setToolTip(BackupTexts::SaveHint);
    SpeedButton5->setFixedSize(26, 26);
    SpeedButton6 = new QToolButton(Panel27);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setToolTip(BackupTexts::OpenHint);
    SpeedButton6->setFixedSize(26, 26);
    connect(Button41, &QPushButton::clicked, this, &BackupPage::Button41Click);
    connect(Button42, &QPushButton::clicked, this, &BackupPage::Button42Click);
    connect(Button49, &QPushButton::clicked, this, &BackupPage::Button49Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &BackupPage::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &BackupPage::SpeedButton6Click);

    auto *row = new QHBoxLayout(Panel27);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(Button41);
    row->addWidget(Button42);
    row->addWidget(Button49);
    row->addStretch(1);
    row->addWidget(SpeedButton5);
    row->addWidget(SpeedButton6);
    return Panel27;
}

QCheckBox *BackupPage::rowCheck(int entry) const
{
    return this->*s_rows[entry - 1].check;
}
RowEdit *BackupPage::rowEdit(int entry) const
{
    return this->*s_rows[entry - 1].edit;
}

void BackupPage::OchistitVSE()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowEdit(entry)->clear();
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowEdit(entry)->setMarked(false);
}

void BackupPage::SozdatZaprosi()
{
    M_Zaros.SozdatZaprosi();
}

void BackupPage::VsegoAktivnih()
{
    RowTicks ticks{};
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        ticks[std::size_t(entry)] = rowCheck(entry)->isChecked();
    M_Zaros.VsegoAktivnih(ticks);
}

void BackupPage::showEvent(QShowEvent *event)
{
    // The style's first icon searches the icon themes and loads their plugins: it is done when the
    // tab is first shown rather than while the window starts.
    if (SpeedButton5->icon().isNull()) {
        SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    }
    QWidget::showEvent(event);
}

void BackupPage::PoslatZaprosi()
{
    if (const std::optional<QString> command = M_Zaros.takeNext()) {
        m_host.bulk().DannieDliaObnovlenia = true;
        m_host.pered_com(*command);
        return;
    }
    m_host.bulk().DannieDliaObnovlenia = false;
    m_host.ZvetRich(Mtext[35], Colors::Blue);
}

void BackupPage::Button41Click()
{
    m_host.bulk().DannieDliaObnovlenia = true;
    m_host.bulk().Sravnenie = false;
    SozdatZaprosi();
    VsegoAktivnih();
    m_host.OchistitVSE();
    PoslatZaprosi();
}

void BackupPage::Button49Click()
{
    // The rows keep their texts: they are what the controller's blocks are compared with.
    m_host.bulk().DannieDliaObnovlenia = true;
    m_host.bulk().Sravnenie = true;
    SozdatZaprosi();
    VsegoAktivnih();
    PoslatZaprosi();
}

void BackupPage::Button43Click()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowCheck(entry)->setChecked(true);
}

void BackupPage::Button44Click()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowCheck(entry)->setChecked(false);
}

void BackupPage::Otvet_Obnova(const QString &bu)
{
    BulkFlags &flags = m_host.bulk();
    flags.DannieDliaObnovlenia = false;
    const QString b_u_f = cutAnswer(bu);
    const std::optional<QString> answer = checkedAnswer(b_u_f);
    if (!answer) {
        // The run ends; the collected text is shown, the FTP password hidden.
        m_host.ZvetRich(Mtext[4], Colors::Red);
        m_host.ZvetRich(maskPassword(b_u_f), Colors::Red);
        return;
    }
    const BulkAnswer taken = classifyBulkAnswer(*answer);
    if (taken.entry > 0)
        fileBlock(taken.entry, taken.block);
    if (!taken.logLine.isEmpty())
        m_host.ZvetRich(taken.logLine, Colors::Blue);
    switch (taken.then) {
    case BulkThen::Next: PoslatZaprosi(); break;
    case BulkThen::End: break;
    case BulkThen::PhoneChain:
        flags.DannieDliaObnovlenia = true;
        m_host.settingsPage().Peredaca_nomerov();
        break;
    }
}

void BackupPage::fileBlock(int entry, const QString &block)
{
    RowEdit *edit = rowEdit(entry);
    edit->setMarked(false);
    if (m_host.bulk().Sravnenie) {
        if (edit->text() != block)
            edit->setMarked(true);
    } else {
        edit->setText(block);
    }
}

void BackupPage::phonesWrittenInBulk()
{
    M_Zaros[1].Razreshenie = false;
    PoslatZaprosi();
}

void BackupPage::refuseWrite(int entry)
{
    // Nothing prepared so far goes out, and a run still going ends here.
    M_Zaros.disableAll();
    m_host.bulk().DannieDliaObnovlenia = false;
    m_host.errorBox(bulkRowInfo(entry).emptyMessage);
}

bool BackupPage::prepareWrite(int entry)
{
    if (!rowCheck(entry)->isChecked()) {
        M_Zaros[entry].Razreshenie = false;
        return true;
    }
    const QString text = rowEdit(entry)->text();
    if (text.isEmpty()) {
        refuseWrite(entry);
        return false;
    }
    M_Zaros[entry] = R_Zaros{writeCommand(entry, text), true};
    return true;
}

void BackupPage::Button42Click()
{
    m_host.bulk().Sravnenie = false;
    for (int entry = 1; entry < PhoneEntry; ++entry)
        if (!prepareWrite(entry))
            return;

    SettingsPage &settings = m_host.settingsPage();
    settings.setPhoneWrite({}, settings.poriadok());
    if (!rowCheck(PhoneEntry)->isChecked()) {
        M_Zaros[PhoneEntry].Razreshenie = false;
    } else {
        // A row without five whole records is refused: the controller would get empty or cut
        // numbers.
        const std::optional<QStringList> commands = phoneWriteCommands(rowEdit(PhoneEntry)->text());
        if (!commands) {
            refuseWrite(PhoneEntry);
            return;
        }
        M_Zaros[PhoneEntry] = R_Zaros{commands->constFirst(), true};
        // The list sends slot 1 itself; the chain sends the other four.
        settings.setPhoneWrite(*commands, 1);
    }

    for (int entry = PhoneEntry + 1; entry <= BulkRowCount; ++entry)
        if (!prepareWrite(entry))
            return;
    M_Zaros[BulkEntryCount].Razreshenie = false;
    PoslatZaprosi();
}

void BackupPage::SpeedButton5Click()
{
    const QString fileName = m_host.chooseFile(FileDialogKind::Save);
    if (!fileName.isEmpty())
        Sohranaem(fileName);
}

void BackupPage::SpeedButton6Click()
{
    const QString fileName = m_host.chooseFile(FileDialogKind::Open);
    if (!fileName.isEmpty())
        Chitaem(fileName);
}

void BackupPage::Sohranaem(const QString &fileName)
{
    RowTexts rows;
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rows[std::size_t(entry)] = rowEdit(entry)->text();
    QString error;
    if (!saveSettingsFile(fileName, rows, &error))
        m_host.errorBox(BackupTexts::SaveFailed.arg(fileName, error));
}

void BackupPage::Chitaem(const QString &fileName)
{
    // A file that cannot be loaded is named with the reason, and the rows keep their texts.
    RowTexts rows;
    QString error;
    if (!loadSettingsFile(fileName, &rows, &error)) {
        m_host.errorBox(BackupTexts::OpenFailed.arg(fileName, error));
        return;
    }
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowEdit(entry)->setText(rows.at(std::size_t(entry)));
}
