// The advancement page's feats: the list with its filter, the feat taken at a level, the
// reset and the daily uses.

#include "FrmNiveis.h"
#include "NiveisComum.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "DiarioTalentos.h"
#include "Especiais.h"
#include "Prerequisitos.h"
#include "TabelasRegras.h"
#include "EstadoPersonagem.h"
#include "Listas.h"
#include "Sessao.h"
#include "Stores.h"
#include "TalentosNivel.h"
#include "Trace.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// --- Feats.

void TFrmNiveis::MostraEscolhas(const QStringList &itens, const QString &atual)
{
    // The old items go first, so the list never mixes two feats' choices. findText gives -1 when
    // the row's stored type is not among the new items, which leaves the combo with nothing
    // selected. Hiding the edit and showing the combo is what makes TipoTalento read from the
    // combo.
    CmbTalTp->clear();
    CmbTalTp->addItems(itens);
    CmbTalTp->setCurrentIndex(CmbTalTp->findText(atual));
    EdtTalTp->hide();
    CmbTalTp->show();
}

// Reads the feat's type from whichever of the two controls is on display. The test is isHidden,
// which tells whether the control itself was hidden, and not isVisible, which is also false while
// the window around it is not shown. A combo with nothing selected gives an empty type.
QString TFrmNiveis::TipoTalento() const
{
    if (!EdtTalTp->isHidden())
        return EdtTalTp->text().trimmed();
    if (!CmbTalTp->isHidden() && CmbTalTp->currentIndex() >= 0)
        return CmbTalTp->currentText();
    return QString();
}

// Loads the clicked row into the editor. Row 0 is refused, as are rows past the end and clicks
// that arrive while vMontando is set. A row not marked "S" is only shown, with its information
// button; an "S" row also gets the search button and a filter for the feats it may take.
void TFrmNiveis::GridTALCellClick(int linha)
{
    if (linha < 1 || linha >= GridTAL->rowCount() || Sessao().vMontando)
        return;
    NiveisUi::TTraco t("GridTALCellClick");
    GridTAL->setCurrentCell(linha, ColTalento::Texto);
    EdtTalento->clear();
    for (QToolButton *b : {BtnLocTAL, BtnInfTal, BtnTAL})
        b->hide();
    // Dropped before anything else is decided, so the filter of the row clicked before cannot
    // reach the picker from this one.
    m_filtroTalentos.reset();
    QStringList l;
    for (int c = 0; c < ColTalento::Colunas; ++c)
        l << CelulaTalento(c, linha);
    if (l[ColTalento::Edita] != QLatin1String("S")) {
        const QString id = l[ColTalento::Id].trimmed();
        // The name is looked up only when the id holds a digit. If the lookup comes back empty,
        // the row's own text is shown.
        const QString nome = NiveisUi::TemDigito(id) ? Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString()) : QString();
        EdtTalento->setText(nome.isEmpty() ? l[ColTalento::Texto] : nome);
        BtnInfTal->show();
        return;
    }
    BtnLocTAL->show();
    Sessao().vClasseTalento = TalentosNivel::ClasseDaOrigem(l[ColTalento::Origem]);
    // A text with "Escolher" marks a slot still to be filled, so the edit stays empty instead of
    // being searched for that text.
    if (!l[ColTalento::Texto].contains(QStringLiteral("Escolher")))
        EdtTalento->setText(l[ColTalento::Texto]);
    TLigacoesNiveis &lig = Ligacoes();
    // The row's cells, the campaign's sources and its banned feats go in, with two callbacks for
    // the costlier data. The first runs CalculoBase before it reads the prerequisites, so they are
    // taken after the recalculation.
    const TalentosNivel::TOferta o = TalentosNivel::Oferta(
        l, Campanha().vFontes, Campanha().vBanTAL,
        [&lig] {
            if (lig.CalculoBase)
                lig.CalculoBase();
            return Uteis::PrereqsBySource(QStringLiteral("talento"), QStringLiteral("P"));
        },
        [] {
            return Uteis::FeatLookup(QString::number(TalentosNivel::SlotOpcoes), QStringLiteral("DESCRICAO"), QString());
        });
    if (!o.traco.isEmpty())
        Uteis::Trace(o.traco);
    // Stored before the o.abre test below, because BtnLocTALClick takes its filter from this
    // member and not from an argument.
    m_filtroTalentos = o.ids;
    if (!o.recalcula)
        BtnInfTal->show();
    if (o.abre)
        BtnLocTALClick();
}

// Decides which type control goes with the feat named in the edit, starting from an empty edit and
// a hidden BtnTAL. The fixed cases come first: a level's ability increase lists the abilities, and
// a "+1 Nv. " text lists earlier classes or shows the fixed Ambas. Any other name is searched for,
// and a name not found leaves the empty type edit on show.
void TFrmNiveis::EdtTalentoChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !s.FormReady)
        return;
    NiveisUi::TTraco t("EdtTalentoChange");
    NiveisUi::TMontando m;
    EdtTalTp->setReadOnly(false);
    EdtTalTp->clear();
    EdtTalTp->show();
    CmbTalTp->hide();
    CmbTalTp->clear();
    BtnTAL->hide();
    const QString nome = EdtTalento->text();
    if (nome.trimmed().isEmpty())
        return;
    const int linha = GridTAL->currentRow();
    const QString atual = CelulaTalento(ColTalento::Tipo, linha);
    if (nome == QLatin1String(TalentosNivel::AtributoNivel)) {
        MostraEscolhas(TalentosNivel::ListaFixa(QStringLiteral("ATRIBUTOS")), atual);
        return;
    }
    if (nome.contains(QStringLiteral("+1 Nv. "))) {
        if (TalentosNivel::NivelAmbas(nome)) {
            EdtTalTp->setReadOnly(true);
            EdtTalTp->setText(QString::fromUtf8(TalentosNivel::Ambas));
        } else {
            MostraEscolhas(TalentosNivel::ClassesAnteriores(nome, NiveisUi::Le(GridCLA), TalentosNivel::TipoMagico), atual);
        }
        return;
    }
    const std::optional<TalentosNivel::TTalento> tal = TalentosNivel::PorBusca(nome);
    if (!tal)
        return;
    const QString id = QString::number(tal->id);
    const QString texto = Uteis::ClassFeatureText(id, QString(), CelulaTalento(ColTalento::Origem, linha));
    // Shown as the rules write it; vMontando keeps this change from running the handler again.
    if (EdtTalento->text() != tal->nome)
        EdtTalento->setText(tal->nome);
    BtnTAL->setVisible(CelulaTalento(ColTalento::Edita, linha) == QLatin1String("S"));
    const TalentosNivel::TEspecificacao e = TalentosNivel::Especificacao(texto);
    // A feat whose text asks for no choice keeps the plain edit, filled with the type the row
    // already holds.
    if (!e.tem) {
        EdtTalTp->setText(atual);
        return;
    }
    const TEstadoPersonagem &ep = EstadoPersonagem();
    TalentosNivel::TEntradaParametros en;
    en.idTalento = tal->id;
    en.nivelLinha = CelulaTalento(ColTalento::DV, linha);
    en.fontes = Campanha().vFontes;
    en.classes = PersonagemRegras().niveisClasse;
    for (int r = 1; r < ep.pericias.size(); ++r)
        if (!ep.pericias[r].value(ColPericia::Nome).isEmpty())
            en.pericias << ep.pericias[r].value(ColPericia::Nome);
    for (const QStringList &q : ep.qualidadesEspeciais)
        if (!q.value(ColQualidade::Nome).isEmpty() && !en.especiais.contains(q.value(ColQualidade::Nome)))
            en.especiais << q.value(ColQualidade::Nome);
    QStringList magias;
    // The three lists are joined with commas even when one is empty: "a", nothing and "b" give
    // "a,,b".
    for (const char *lista : {"Conhecidas", "Preparadas", "Favoritas"})
        magias << Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Magias"), QLatin1String(lista));
    en.magias = magias.join(QLatin1Char(','));
    en.armas = Ligacoes().TiposArmas;
    for (int r = 1; r < GridTAL->rowCount(); ++r) {
        bool ok = false;
        const qint64 idLinha = CelulaTalento(ColTalento::Id, r).trimmed().toLongLong(&ok);
        // Only positive whole numbers count as feats already in the grid: "12" is added, while
        // "12A", "0" and an empty cell are passed over.
        if (ok && idLinha > 0)
            en.talentosGrade << idLinha;
    }
    const TalentosNivel::TEscolhas c = TalentosNivel::Escolhas(e, en);
    EdtTalTp->hide();
    CmbTalTp->show();
    if (!c.alerta.isEmpty()) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(c.alerta);
        return;
    }
    MostraEscolhas(c.itens, atual);
}

// The branches of EdtTalentoChange that return early leave BtnTAL hidden, and so does a row not
// marked "S". Choosing a type here is what brings the button up for them.
void TFrmNiveis::CmbTalTpChange()
{
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    if (s.FormReady)
        BtnTAL->show();
}

// Opens the feat picker with this form as the destination of the choice. FormReady goes off first,
// so EdtTalentoChange ignores changes to the edit until it is set again.
void TFrmNiveis::BtnLocTALClick()
{
    NiveisUi::TTraco t("BtnLocTALClick");
    NiveisUi::RefrescaAtributos(this);
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Talentos");
    p.LevelFeatFilter = m_filtroTalentos;
    p.destino.nome = QStringLiteral("FrmNiveis");
    p.destino.dono = this;
    p.destino.niveis = this;
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Escolher(this, p);
}

void TFrmNiveis::BtnInfTalClick()
{
    const QString nome = EdtTalento->text().trimmed();
    if (nome.isEmpty())
        return;
    NiveisUi::TTraco t("BtnInfTalClick");
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, CelulaTalento(ColTalento::Id, GridTAL->currentRow()), nome, Descricoes::Talentos);
}

// Writes the feat into the row, creating the cells it lacks, which the grid then owns. An id of
// "0" still goes into the row but is kept out of PerAllTal. vMontando is raised meanwhile, so the
// row click and the edit's handler do nothing.
void TFrmNiveis::EscolheTalento(int linha, const QString &id, const QString &nome, const QString &tipo)
{
    NiveisUi::TMontando m;
    if (id != QLatin1String("0"))
        EstadoPersonagem().PerAllTal = Uteis::ListInsertSorted(id, EstadoPersonagem().PerAllTal);
    const QString beneficio = Uteis::ClassFeatureText(id, QString(), QString());
    const auto poe = [this, linha](int c, const QString &v) {
        QTableWidgetItem *it = GridTAL->item(linha, c);
        if (!it)
            GridTAL->setItem(linha, c, it = new QTableWidgetItem);
        it->setText(v);
    };
    poe(ColTalento::Id, id);
    poe(ColTalento::Texto, nome);
    poe(ColTalento::Tipo, tipo);
    poe(ColTalento::TextoClasse, beneficio);
    Desabilita();
}

// A row not marked "S" only has its type changed. An "S" row has the feat's prerequisites checked
// first, and is written at once when they are met; otherwise the player is asked and the grid
// stays as it was.
void TFrmNiveis::BtnTALClick()
{
    TSessao &s = Sessao();
    const QString nome = EdtTalento->text().trimmed();
    const int linha = GridTAL->currentRow();
    if (nome.isEmpty() || s.vMontando || linha < 1)
        return;
    NiveisUi::TTraco t("BtnTALClick");
    const QString tipo = TipoTalento();
    if (CelulaTalento(ColTalento::Edita, linha) != QLatin1String("S")) {
        if (!GridTAL->item(linha, ColTalento::Tipo))
            GridTAL->setItem(linha, ColTalento::Tipo, new QTableWidgetItem);
        GridTAL->item(linha, ColTalento::Tipo)->setText(tipo);
        MostraAumento(CmbNiveis->currentIndex() + 1);
        Desabilita();
        return;
    }
    const QString id = Uteis::FeatLookup(QString(), QStringLiteral("TALENTO"), nome);
    {
        NiveisUi::TMontando m;
        NiveisUi::RefrescaAtributos(this);
        Uteis::RelatorioPrereqs() = QStringLiteral("F");
        const TResultadoPrereqs r =
            Uteis::CheckPrereqs(Uteis::FeatPrereqs(Uteis::FeatLookup(id, QStringLiteral("TIPO"), QString()),
                                                   Uteis::FeatLookup(id, QStringLiteral("PRE_REQUISITOS"), QString())),
                                QStringLiteral("P"));
        if (!r.atende) {
            // Recorded only when the player insists.
            m_talentoPendente = {linha, id, nome, tipo};
            if (Ligacoes().Pergunta)
                Ligacoes().Pergunta(QString::fromUtf8("O Personagem não atende aos Requisitos do Talento!\r") + r.relatorio +
                                        QStringLiteral("\r") + QString::fromUtf8("Deseja Continuar?"),
                                    228, linha, id);
            return;
        }
    }
    EscolheTalento(linha, id, nome, tipo);
}

// Records the feat the player insisted on. The pending entry is copied and cleared first, so a
// second answer finds nothing to record, and it must match the row answered for, which must still
// exist. The exception is noted in logPendente before the row is written.
void TFrmNiveis::ForcaTalento(int linha)
{
    NiveisUi::TTraco t("ForcaTalento");
    const TTalentoPendente p = m_talentoPendente;
    m_talentoPendente = {};
    if (p.linha < 1 || p.linha != linha || linha >= GridTAL->rowCount())
        return;
    EstadoPersonagem().logPendente += QStringLiteral("Talento ") + p.nome + QString::fromUtf8(TalentosNivel::ForcadoNota) +
                                      QStringLiteral("\r");
    EscolheTalento(p.linha, p.id, p.nome, p.tipo);
}

// Only asks for confirmation; no feat is touched here.
void TFrmNiveis::BtnResetTalClick()
{
    NiveisUi::TTraco t("BtnResetTalClick");
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(QString::fromUtf8("#### ATENÇÃO ####\rNão há Retorno\rConfirma Resetar todos os talentos e habilidades "
                               "Comprados?"),
                            231, 0, QString());
}

// Starts from the default services and replaces those that depend on this form. Each daily value
// written is followed by a save of the sheet when that link is set. The question carries the
// feat's id as its last argument, so the answer can tell which feat it is about.
void TFrmNiveis::BaixaTalDia(const QString &idTalento, bool continua)
{
    TServicosDiario s = DiarioTalentos::ServicosPadrao();
    const TLigacoesNiveis &l = Ligacoes();
    s.GravaDia = [&l](const QString &chave, const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), chave, valor);
        if (l.GravaFicha)
            l.GravaFicha();
    };
    s.LogTurn = l.LogTurn;
    s.AvisaMestre = l.AvisaMestre;
    s.Pergunta = [&l](const QString &texto, const QString &id) {
        if (l.Pergunta)
            l.Pergunta(texto, 232, 0, id);
    };
    DiarioTalentos::BaixaTalDia(idTalento, continua, s);
    Uteis::Trace(QStringLiteral("TFrmNiveis.BaixaTalDia_End"));
}
