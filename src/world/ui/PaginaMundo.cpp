#include "PaginaMundo.h"

#include "Consulta.h"
#include "EstadoLocais.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

void traceMundo(const char *metodo)
{
    Uteis::Trace(QStringLiteral("TFrmLocais.") + QLatin1String(metodo));
}

template <class W>
W *nomeadoMundo(W *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

// The label each control of the key table carries.
QString rotuloControleMundo(const Mundo::TChave &k)
{
    static const QMap<QString, QString> r{
        {"EdtMunImg", "Link da Imagem:"},    {"EdtMunLink", "Link Externo:"},   {"CmbMunPLN", "Plano:"},
        {"CmbMunCen", "Cenário:"},           {"CmbMunTEN", "Tendência do Mundo/Plano"}, {"CmbMunMAG", "Magias"},
        {"CmbMunPlan", "Planteão"},          {"CmbMunDIV", "Divindade Principal"}, {"CmbMunGravT", "Gravidade"},
        {"CmbMunGravF", "Força"},            {"EdtMunMin", "Mínima:"},          {"EdtMunMax", "Máxima:"},
        {"CmbMunEst", "Estações do Ano"},    {"CmbMunTmp", "Tempo"},            {"EdtMunHD", "Horas/Dia"},
        {"EdtMunDS", "Dias/Semana"},         {"EdtMunSM", "Semanas/Mês"},       {"EdtMunDM", "Dias/Mês"},
        {"EdtMunMA", "Meses/Ano"},           {"EdtMunDA", "Dias/Ano"},          {"EdtMunOxi", "Oxigênio"},
        {"EdtMunNit", "Nitrogênio"},         {"EdtMunOG", "Outros Gases"},      {"CmbMunVnn", "Venenosa"},
        {"CmbMunAgua", "Porção de Água"},    {"CmbMunComum", "Compartilhar:"}};
    return r.value(QString::fromLatin1(k.controle));
}

void escolheMundo(QComboBox *c, const QString &texto)
{
    c->setCurrentIndex(texto.isEmpty() ? -1 : c->findText(texto));
}

}

TPaginaMundo::TPaginaMundo(QWidget *editor, Locais::TEstadoLocais &estado)
    : QObject(editor), Editor(editor), vEstado(estado)
{
    vCatalogo = Mundo::LeCatalogo(QString());
    auto *v = new QVBoxLayout(editor);
    v->setContentsMargins(0, 0, 0, 0);

    auto *nome = new QHBoxLayout;
    EdtMunNm = nomeadoMundo(new QLineEdit(editor), QStringLiteral("EdtMunNm"));
    EdtMunNm->setPlaceholderText(QStringLiteral("Nome do Mundo ou Plano"));
    BtnMunAdd = nomeadoMundo(new QPushButton(QStringLiteral("Novo"), editor), QStringLiteral("BtnMunAdd"));
    BtnMunDel = nomeadoMundo(new QPushButton(QStringLiteral("Excluir"), editor), QStringLiteral("BtnMunDel"));
    BtnMunWeb = nomeadoMundo(new QPushButton(QStringLiteral("Ver Página"), editor), QStringLiteral("BtnMunWeb"));
    PmMundo = nomeadoMundo(new QRadioButton(QStringLiteral("Mundo"), editor), QStringLiteral("PmMundo"));
    PmPlano = nomeadoMundo(new QRadioButton(QStringLiteral("Plano"), editor), QStringLiteral("PmPlano"));
    PmMundo->setChecked(true);
    nome->addWidget(EdtMunNm, 1);
    for (QWidget *w : {static_cast<QWidget *>(PmMundo), static_cast<QWidget *>(PmPlano),
                       static_cast<QWidget *>(BtnMunAdd), static_cast<QWidget *>(BtnMunDel),
                       static_cast<QWidget *>(BtnMunWeb)})
        nome->addWidget(w);
    v->addLayout(nome);

    // Every key of the table: its control, labelled, in two columns; the technical block locked.
    auto *geral = new QGridLayout;
    LayDados = nomeadoMundo(new QWidget(editor), QStringLiteral("LayDados"));
    auto *dados = new QGridLayout(LayDados);
    dados->setContentsMargins(0, 0, 0, 0);
    int ig = 0, id = 0;
    for (const Mundo::TChave &k : Mundo::Chaves()) {
        const QString nomeControle = QString::fromLatin1(k.controle);
        const bool tecnico = QLatin1String(k.secao) == QLatin1String("Tecnicos");
        QWidget *pai = tecnico ? LayDados : editor;
        QWidget *c = nullptr;
        if (k.lista == Mundo::TLista::Texto) {
            c = nomeadoMundo(new QLineEdit(pai), nomeControle);
        } else {
            auto *cmb = nomeadoMundo(new QComboBox(pai), nomeControle);
            // Long plane names must not widen the page past a small window.
            cmb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            cmb->setMinimumContentsLength(8);
            cmb->addItems(Mundo::Lista(k.lista, vCatalogo));
            cmb->setCurrentIndex(-1);
            c = cmb;
        }
        Controles.insert(nomeControle, c);
        if (nomeControle == QLatin1String("CmbMunComum"))
            continue;  // in the save row
        auto *rotulo = new QLabel(rotuloControleMundo(k), pai);
        if (tecnico) {
            dados->addWidget(rotulo, id / 2, (id % 2) * 2);
            dados->addWidget(c, id / 2, (id % 2) * 2 + 1);
            ++id;
        } else {
            geral->addWidget(rotulo, ig / 2, (ig % 2) * 2);
            geral->addWidget(c, ig / 2, (ig % 2) * 2 + 1);
            ++ig;
        }
    }
    v->addLayout(geral);
    CmbMunComum = qobject_cast<QComboBox *>(Controles.value(QStringLiteral("CmbMunComum")));
    CmbMunPlan = qobject_cast<QComboBox *>(Controles.value(QStringLiteral("CmbMunPlan")));
    CmbMunDIV = qobject_cast<QComboBox *>(Controles.value(QStringLiteral("CmbMunDIV")));
    static_cast<QLineEdit *>(Controles.value(QStringLiteral("EdtMunImg")))->setObjectName(QStringLiteral("EdtMunImg"));

    auto *regioes = new QHBoxLayout;
    GridCRE = nomeadoMundo(new QTableWidget(1, 5, editor), QStringLiteral("GridCRE"));
    GridCRE->horizontalHeader()->hide();
    GridCRE->verticalHeader()->hide();
    GridCRE->setColumnHidden(3, true);
    GridCRE->setColumnHidden(4, true);
    GridCRE->setMinimumHeight(90);
    CmbMunLocal = nomeadoMundo(new QComboBox(editor), QStringLiteral("CmbMunLocal"));
    CmbMunLocal->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CmbMunLocal->setMinimumContentsLength(8);
    regioes->addWidget(GridCRE, 1);
    regioes->addWidget(CmbMunLocal);
    v->addLayout(regioes);

    ChkMunDD = nomeadoMundo(new QCheckBox(QStringLiteral("Alterar Dados Técnicos"), editor), QStringLiteral("ChkMunDD"));
    v->addWidget(ChkMunDD);
    LayDados->setEnabled(false);
    v->addWidget(LayDados);

    MemMunRes = nomeadoMundo(new QPlainTextEdit(editor), QStringLiteral("MemMunRes"));
    MemMunRes->setPlaceholderText(QStringLiteral("Resumo"));
    MemMunRes->setMaximumHeight(60);
    MemMUN = nomeadoMundo(new QPlainTextEdit(editor), QStringLiteral("MemMUN"));
    MemMUN->setPlaceholderText(QStringLiteral("História"));
    MemMUN->setMinimumHeight(80);
    v->addWidget(MemMunRes);
    v->addWidget(MemMUN);

    LaySalvar = nomeadoMundo(new QWidget(editor), QStringLiteral("LaySalvar"));
    auto *salvar = new QHBoxLayout(LaySalvar);
    salvar->setContentsMargins(0, 0, 0, 0);
    salvar->addWidget(new QLabel(QStringLiteral("Compartilhar:"), LaySalvar));
    CmbMunComum->setParent(LaySalvar);
    salvar->addWidget(CmbMunComum, 1);
    BtnSalvaMUN = nomeadoMundo(new QPushButton(QStringLiteral("Salvar"), LaySalvar), QStringLiteral("BtnSalvaMUN"));
    salvar->addWidget(BtnSalvaMUN);
    v->addWidget(LaySalvar);
    LayPrincipal = nomeadoMundo(new QWidget(editor), QStringLiteral("LayPrincipal"));
    auto *principal = new QHBoxLayout(LayPrincipal);
    principal->setContentsMargins(0, 0, 0, 0);
    BtnMunPri = nomeadoMundo(new QPushButton(QStringLiteral("Definir como Mundo Principal da Campanha"), LayPrincipal),
                             QStringLiteral("BtnMunPri"));
    principal->addWidget(BtnMunPri);
    v->addWidget(LayPrincipal);

    connect(EdtMunNm, &QLineEdit::textEdited, this, [this] { EdtMunNmChange(); });
    connect(EdtMunNm, &QLineEdit::editingFinished, this, &TPaginaMundo::EdtMunNmExit);
    connect(BtnMunAdd, &QPushButton::clicked, this, [this] { BtnMunAddClick(vEstado); });
    connect(BtnSalvaMUN, &QPushButton::clicked, this, &TPaginaMundo::BtnSalvaMUNClick);
    connect(ChkMunDD, &QCheckBox::toggled, LayDados, &QWidget::setEnabled);
    connect(CmbMunPlan, &QComboBox::currentTextChanged, this, [this] { CmbMunPlanChange(); });
    MemMunRes->connect(MemMunRes, &QPlainTextEdit::textChanged, MemMunRes, [m = MemMunRes] {
        // The summary holds at most 500 characters.
        if (m->toPlainText().size() > 500) {
            m->setPlainText(m->toPlainText().left(500));
            m->moveCursor(QTextCursor::End);
        }
    });
}

bool TPaginaMundo::Ocupado() const
{
    const TSessao &s = Sessao();
    return vCarregando || !s.FormReady || s.Crinado || s.vMontando;
}

void TPaginaMundo::CmbMunPlanChange()
{
    // The chosen pantheon's deities; the presets of the plane and pantheon come with them.
    const QString atual = CmbMunDIV->currentText();
    CmbMunDIV->blockSignals(true);
    CmbMunDIV->clear();
    vCatalogo.divindades = Mundo::Divindades(CmbMunPlan->currentText());
    CmbMunDIV->addItems(vCatalogo.divindades);
    escolheMundo(CmbMunDIV, atual);
    CmbMunDIV->blockSignals(false);
}

Mundo::TValores TPaginaMundo::Valores() const
{
    Mundo::TValores v;
    for (auto it = Controles.begin(); it != Controles.end(); ++it) {
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            v.insert(it.key(), e->text());
        else if (auto *c = qobject_cast<QComboBox *>(it.value()))
            v.insert(it.key(), c->currentIndex() < 0 ? QString() : c->currentText());
    }
    return v;
}

void TPaginaMundo::MostraValores(const Mundo::TValores &v)
{
    // The plane and pantheon first (their lists follow them), the stored choices after.
    for (const Mundo::TChave &k : Mundo::Chaves()) {
        QWidget *w = Controles.value(QString::fromLatin1(k.controle));
        const QString valor = v.value(QString::fromLatin1(k.controle));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(valor);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            escolheMundo(c, valor);
    }
}

QList<QStringList> TPaginaMundo::RegioesDaGrade() const
{
    QList<QStringList> r;
    for (int l = 1; l < GridCRE->rowCount(); ++l) {
        QStringList campos;
        for (int c = 0; c < 5; ++c)
            campos << (GridCRE->item(l, c) ? GridCRE->item(l, c)->text() : QString());
        r << campos;
    }
    return r;
}

void TPaginaMundo::PreencheRegioes(const QList<QStringList> &regioes)
{
    GridCRE->setRowCount(regioes.size() + 1);
    const QStringList cabeca{QStringLiteral("NOME"), QStringLiteral("TIPO"), QStringLiteral("LOCALIZADO EM")};
    for (int c = 0; c < cabeca.size(); ++c)
        GridCRE->setItem(0, c, new QTableWidgetItem(cabeca[c]));
    QStringList daCidade;
    CmbMunLocal->clear();
    for (int l = 0; l < regioes.size(); ++l) {
        for (int c = 0; c < 5; ++c)
            GridCRE->setItem(l + 1, c, new QTableWidgetItem(regioes[l].value(c)));
        CmbMunLocal->addItem(regioes[l].value(0));
        daCidade << regioes[l].value(0) + QStringLiteral(", ") + regioes[l].value(1);
    }
    if (RegioesCidade)
        RegioesCidade(daCidade);
}

void TPaginaMundo::Direitos(const Mundo::TDireitos &d)
{
    EdtMunNm->setEnabled(d.proprio);
    CmbMunComum->setEnabled(d.proprio);
    BtnMunDel->setVisible(d.proprio);
    Editor->setEnabled(d.editar);
}

void TPaginaMundo::LocMun(Locais::TEstadoLocais &estado)
{
    const auto id = Uteis::IdValido(estado.idMundo);
    if (!id)
        return;
    traceMundo("LocMun");
    vCarregando = true;
    const TSessao &s = Sessao();
    QString linha;
    try {
        linha = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                  QStringLiteral("ID_USU,NOME,COMUM,DESCRICAO,RESUMO"),
                                  QStringLiteral("ID = ") + QString::number(*id), QStringLiteral("1"));
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.LocMun: ") + QString::fromUtf8(e.what()));
    }
    estado.donoMundo = Uteis::GetTag(linha, QStringLiteral("ID_USU"));
    const QString nome = Uteis::GetTag(linha, QStringLiteral("NOME"));
    vComum = Uteis::GetTag(linha, QStringLiteral("COMUM")).toInt();
    EdtMunNm->setText(nome);
    LayPrincipal->setEnabled(true);
    Direitos(Mundo::Direitos(estado.donoMundo, s.vID_USU, vComum, s.vAcesso));
    Uteis::LerLocal(estado.idMundo, QStringLiteral("Mundo"));
    IniStore &store = Uteis::Store(Uteis::Doc::Mundo);
    const QString tipo = store.doc.value(QStringLiteral("Geral"), QStringLiteral("Tipo"));
    (tipo == QLatin1String("Plano") ? PmPlano : PmMundo)->setChecked(true);
    if (Rotulo)
        Rotulo(Mundo::Rotulo(tipo, nome), true);
    // The pantheon's deities before the stored deity is chosen among them.
    const QString panteao = store.doc.value(QStringLiteral("Geral"), QStringLiteral("Planteão"));
    vCatalogo.divindades = Mundo::Divindades(panteao);
    CmbMunDIV->clear();
    CmbMunDIV->addItems(vCatalogo.divindades);
    MostraValores(Mundo::Carrega(store, vCatalogo, vComum));
    PreencheRegioes(Mundo::Regioes(store));
    ChkMunDD->setChecked(false);
    MemMunRes->setPlainText(Uteis::GetTag(linha, QStringLiteral("RESUMO")));
    MemMUN->setPlainText(Uteis::GetTag(linha, QStringLiteral("DESCRICAO")));
    vCarregando = false;
    traceMundo("LocMun_End");
}

void TPaginaMundo::BtnMunAddClick(Locais::TEstadoLocais &estado)
{
    traceMundo("BtnMunAddClick");
    vCarregando = true;
    estado.idMundo = QStringLiteral("0");
    estado.donoMundo = Sessao().vID_USU;
    // A new world starts from an empty document: nothing of the world shown before.
    Uteis::Store(Uteis::Doc::Mundo).limpa();
    EdtMunNm->clear();
    MostraValores(Mundo::Novo(vCatalogo));
    PreencheRegioes({});
    ChkMunDD->setChecked(false);
    MemMunRes->clear();
    MemMUN->clear();
    vComum = 1;
    Direitos({true, true});
    BtnMunDel->hide();
    LayPrincipal->setEnabled(false);
    vCarregando = false;
    traceMundo("BtnMunAddClick_End");
}

void TPaginaMundo::EdtMunNmChange()
{
    if (Ocupado())
        return;
    const QString limpo = Uteis::StripQuotesCommas(EdtMunNm->text());
    if (limpo != EdtMunNm->text()) {
        const int pos = EdtMunNm->cursorPosition();
        EdtMunNm->setText(limpo);
        EdtMunNm->setCursorPosition(qMin(pos, int(limpo.size())));
    }
    BtnMunDel->hide();
}

void TPaginaMundo::EdtMunNmExit()
{
    if (Ocupado())
        return;
    const QString nome = EdtMunNm->text().trimmed();
    if (nome.isEmpty())
        return;
    const qint64 proprio = Locais::Numero(vEstado.idMundo);
    // Another world with the name: the name is cleaned of quotes, and the ids are numbers.
    const auto usado = [proprio](const QString &n) {
        const QString cond = QStringLiteral("TIPO = 'Mundo' and ID <> ") + QString::number(proprio) +
                             QStringLiteral(" and NOME = '") + Uteis::StripQuotesCommas(n) + QLatin1Char('\'');
        try {
            return Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                                        QStringLiteral("ID"), cond, QStringLiteral("1"))) > 0;
        } catch (const std::exception &) {
            return false;
        }
    };
    const QString livre = Mundo::NomeLivre(nome, usado);
    if (livre == nome)
        return;
    if (Alerta)
        Alerta(QStringLiteral("Já existe um Mundo com Esse Nome!"));
    EdtMunNm->setText(livre);
}

void TPaginaMundo::BtnSalvaMUNClick()
{
    traceMundo("BtnSalvaMUNClick");
    LaySalvar->setEnabled(false);
    const TSessao &s = Sessao();
    IniStore &store = Uteis::Store(Uteis::Doc::Mundo);
    const QString tipo = PmPlano->isChecked() ? QStringLiteral("Plano") : PmMundo->isChecked() ? QStringLiteral("Mundo")
                                                                                             : QString();
    Mundo::TSalvar sv;
    sv.idMundo = Uteis::IdValido(vEstado.idMundo) ? vEstado.idMundo : QStringLiteral("0");
    sv.dono = vEstado.donoMundo.isEmpty() ? s.vID_USU : vEstado.donoMundo;
    sv.usuario = s.vID_USU;
    sv.campanha = s.vID_CMP;
    sv.nome = Uteis::StripQuotesCommas(EdtMunNm->text());
    sv.comum = qMax(0, CmbMunComum->currentIndex());
    sv.resumo = MemMunRes->toPlainText();
    sv.descricao = MemMUN->toPlainText();
    sv.alteracoes = Mundo::Grava(store, Valores(), sv.nome, tipo);
    Mundo::GravaRegioes(store, RegioesDaGrade());
    const QString cenario = Valores().value(QStringLiteral("CmbMunCen"));
    if (!cenario.isEmpty()) {
        try {
            const int idCen = Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("cenario"),
                                              QStringLiteral("CENARIO"), cenario);
            if (idCen > 0)
                sv.idCenario = QString::number(idCen);
        } catch (const std::exception &) {
        }
    }
    const Mundo::TSalvo r = Mundo::Salvar(sv);
    if (r.ok) {
        vEstado.idMundo = r.idMundo;
        vEstado.donoMundo = sv.dono;
        BtnMunDel->setVisible(sv.dono == s.vID_USU);
        if (Rotulo)
            Rotulo(Mundo::Rotulo(tipo, sv.nome), true);
        if (OK)
            OK(QStringLiteral("Mundo Salvo com Sucesso!"));
    } else {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnSalvaMUNClick: ") + r.erro);
        if (Erro)
            Erro(QString::fromUtf8(Locais::kFalhaSalvar));
    }
    LaySalvar->setEnabled(true);
    LayPrincipal->setEnabled(Uteis::IdValido(vEstado.idMundo).has_value());
    traceMundo("BtnSalvaMUNClick_End");
}
