// The advancement page's skills: the ranks per level within their maxima and the points
// spent.

#include "FrmNiveis.h"
#include "NiveisComum.h"

#include "Campanha.h"
#include "Campos.h"
#include "Consulta.h"
#include "RegrasClasse.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "PericiasNivel.h"
#include "Sessao.h"
#include "Tags.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

// --- Skills.

int TFrmNiveis::LinhasPericia() const
{
    // The page may offer a level the experience reached before the save adds its row.
    return std::max(LinhasNivel(), CmbNiveis->count());
}

// The level field wins when it holds a positive number. Otherwise the assembled rules' level is
// used, never below 1: an empty field or "0" with a rules level of 4 gives 4.
int TFrmNiveis::NivelPersonagem() const
{
    bool ok = false;
    const int n = EdtNV->text().trimmed().toInt(&ok);
    return ok && n > 0 ? n : std::max(1, PersonagemRegras().nivel);
}

// Translates a grid row into a row of the character's skill table. The views filter the skills, so
// the two numbers differ; the table row is kept in the first cell's user data. The title row, a
// missing cell and a cell without data give -1.
int TFrmNiveis::LinhaTabela(int linhaGrade) const
{
    const QTableWidgetItem *it = linhaGrade >= 1 ? GridPericias->item(linhaGrade, 0) : nullptr;
    const QVariant v = it ? it->data(Qt::UserRole) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

// Rebuilds the skill grid for the chosen level and view, then restores the current row. Signals
// are blocked because replacing cells and moving the selection would otherwise reach the handlers
// as user actions.
void TFrmNiveis::MostraPericias()
{
    using namespace PericiasNivel;
    const QSignalBlocker b(GridPericias);
    const TEstadoPersonagem &e = EstadoPersonagem();
    const int nivel = CmbNiveis->currentIndex() + 1;
    const Visao v = RgPrcBoa->isChecked() ? Visao::TodasDeClasse
                    : RgPrcCla->isChecked() ? Visao::DessaClasse
                                            : Visao::Todas;
    QList<TLinhaVisao> linhas;
    // Without a chosen level the list stays empty and only the title row is shown.
    if (nivel >= 1) {
        QString lista;
        // An empty skill id asks PrcDC for the whole list. Elsewhere it is given one id and
        // answers with a marker, "S" for a class skill.
        if (v == Visao::TodasDeClasse)
            lista = PrcDC(NiveisUi::Le(GridCLA), LinhasPericia(), QString(), e.periciasClasse);
        else if (v == Visao::DessaClasse)
            lista = PrcCla(Celula(nivel, ColNivel::IdClasse));
        linhas = Linhas(e.pericias, LinhasPericia(), nivel, v, lista);
    }
    GridPericias->clearContents();
    GridPericias->setRowCount(int(linhas.size()) + 1);
    const QStringList titulos{QStringLiteral("ID_PRC"), QStringLiteral("Pericia"), QStringLiteral("Tipo"),
                              QStringLiteral("Grd"), QStringLiteral("Tot")};
    for (int c = 0; c < 5; ++c)
        GridPericias->setItem(0, c, new QTableWidgetItem(titulos[c]));
    const Qt::ItemFlags leitura = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    int atual = -1;
    for (int r = 0; r < linhas.size(); ++r) {
        const TLinhaVisao &l = linhas[r];
        const QStringList celulas{l.id, l.nome, l.tipo, l.grd, l.tot};
        for (int c = 0; c < 5; ++c) {
            auto *it = new QTableWidgetItem(celulas[c]);
            // Ranks can be edited on any row backed by the skill table, the type only for skills
            // that take one. A row with no table row behind it stays read-only.
            const bool editavel = l.linha >= 1 && (c == 3 || (c == 2 && Tipada(l.id)));
            it->setFlags(editavel ? leitura | Qt::ItemIsEditable : leitura);
            GridPericias->setItem(r + 1, c, it);
        }
        GridPericias->item(r + 1, 0)->setData(Qt::UserRole, l.linha);
        // While adding, the row to select is the one whose table row is -1; otherwise it is the
        // remembered skill. The second test keeps a remembered -1 from selecting that row when
        // nothing is being added.
        if (l.linha == (m_adicionando ? -1 : m_linhaPericia) && (l.linha >= 1 || m_adicionando))
            atual = r + 1;
    }
    PersonagemUi::CabecalhoGrade(GridPericias);
    if (atual >= 1)
        GridPericias->setCurrentCell(atual, 1);
    else
        GridPericias->setCurrentCell(-1, -1);
}

void TFrmNiveis::RgPrcAllChange()
{
    TSessao &s = Sessao();
    if (!Pronto() || s.vMontando || CmbNiveis->currentIndex() < 0)
        return;
    NiveisUi::TTraco t("RgPrcAllChange");
    {
        NiveisUi::TMontando m;
        MostraPericias();
    }
    TResize->start();
}

// Makes a grid row the skill being edited: remembers its table row and id, then fills the fields.
// The later commands work from these members, not from the grid, so the selection must pass
// through here first.
void TFrmNiveis::SelecionaPericia(int linhaGrade, bool adicionando)
{
    const auto cel = [this, linhaGrade](int c) { return PaginaPersonagem::Celula(GridPericias, linhaGrade, c); };
    m_adicionando = adicionando;
    m_linhaPericia = adicionando ? -1 : LinhaTabela(linhaGrade);
    m_pericia = cel(0);
    Campos::Limpar(EdtGrdPRC);
    EdtPerica->setText(cel(1));
    EdtPRCTP->setText(cel(2));
    EdtGrdPRC->setText(cel(3));
    // The names are loaded on the first addition only, and index -1 leaves none chosen, so the
    // user has to pick one.
    if (adicionando && CmbPericia->count() == 0) {
        CmbPericia->addItems(PericiasNivel::NomesPericias(Campanha().vFontes));
        CmbPericia->setCurrentIndex(-1);
    }
    EdtPerica->setVisible(!adicionando);
    CmbPericia->setVisible(adicionando);
    LayPrcTp->setVisible(adicionando || PericiasNivel::Tipada(m_pericia));
}

void TFrmNiveis::GridPericiasCellClick(int coluna, int linha)
{
    (void)coluna;
    if (linha < 1 || Sessao().vMontando)
        return;
    NiveisUi::TTraco t("GridPericiasCellClick");
    NiveisUi::TMontando m;
    // A row without a table row behind it starts an addition; any other row is opened for change.
    SelecionaPericia(linha, LinhaTabela(linha) < 1);
}

// Turns an edit made in the grid into the same path as the button: the row is selected, its cells
// are copied to the fields and BtnPRCClick validates them.
void TFrmNiveis::GridPericiasEditingDone(int coluna, int linha)
{
    if ((coluna != 2 && coluna != 3) || linha < 1 || Sessao().vMontando || !Pronto() || LinhaTabela(linha) < 1)
        return;
    NiveisUi::TTraco t("GridPericiasEditingDone");
    {
        // This scope has to close before BtnPRCClick is called, because that method returns at
        // once while vMontando is set.
        NiveisUi::TMontando m;
        SelecionaPericia(linha, false);
        // SelecionaPericia leaves the grid's current cell alone, so the edited cell is made
        // current here, without signalling another selection.
        const QSignalBlocker b(GridPericias);
        GridPericias->setCurrentCell(linha, coluna);
    }
    BtnPRCClick();
}

namespace {

// Looks for the phrase inside the message rather than comparing the whole text, so a message that
// says more than the phrase is still recognised.
bool RanksRecusados(const QString &motivo)
{
    return motivo.contains(QString::fromUtf8(PericiasNivel::AcimaDoPermitido));
}

}

// Applies the fields to the skill table, as an addition or a change. Buttons, grid edits and the
// maximum ranks all end here, so the checks and the refresh of the points are the same for each.
void TFrmNiveis::BtnPRCClick()
{
    using namespace PericiasNivel;
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    const auto alerta = [&l](const QString &texto) {
        if (l.Alerta)
            l.Alerta(texto);
    };
    if (CmbNiveis->currentIndex() < 0) {
        alerta(QString::fromUtf8(SelecioneNivel));
        return;
    }
    if (s.vMontando)
        return;
    NiveisUi::TTraco t("BtnPRCClick");
    QString aviso;
    {
        NiveisUi::TMontando m;
        TEstadoPersonagem &e = EstadoPersonagem();
        const QString tipo = EdtPRCTP->text().trimmed();
        const QString grd = Uteis::DigitsOnly(EdtGrdPRC->text());
        bool ok = false;
        // The level is read from the item's text and falls back to 1 when that is not a positive
        // number.
        int nivel = CmbNiveis->currentText().toInt(&ok);
        if (!ok || nivel < 1)
            nivel = 1;
        const Tabela niveis = NiveisUi::Le(GridCLA);
        const int linhas = LinhasPericia();
        TEdicao r;
        if (m_adicionando) {
            const QString nome = CmbPericia->currentText().trimmed();
            // An empty or unknown name gives id 0, which becomes an empty id and marker; Adiciona
            // is still called and its message decides what the user sees.
            const qint64 id = nome.isEmpty() ? 0 : IdDoNome(nome);
            const QString idTexto = id > 0 ? QString::number(id) : QString();
            const QString marcador = id > 0 ? PrcDC(niveis, nivel, idTexto, e.periciasClasse) : QString();
            r = Adiciona(e.pericias, idTexto, nome, tipo, grd, nivel, marcador, linhas);
            // A refused addition returns with m_adicionando still set, so the name and ranks can
            // be corrected and sent again.
            if (!r.alerta.isEmpty()) {
                if (RanksRecusados(r.alerta))
                    Campos::Marcar(EdtGrdPRC, r.alerta);
                else
                    alerta(r.alerta);
                return;
            }
            // These members are set before the rebuild because MostraPericias uses them to find
            // the row to select. If the current view hides the new skill no row is selected, and
            // the fields are left as they are.
            m_adicionando = false;
            m_linhaPericia = r.linha;
            m_pericia = idTexto;
            MostraPericias();
            if (GridPericias->currentRow() >= 1)
                SelecionaPericia(GridPericias->currentRow(), false);
        } else {
            if (m_linhaPericia < 1) {
                alerta(QString::fromUtf8(Redefina));
                return;
            }
            r = Altera(e.pericias, m_linhaPericia, tipo, grd, nivel,
                       PrcDC(niveis, nivel, m_pericia, e.periciasClasse), linhas);
            // The remembered row may no longer exist in the table. This test comes before the
            // table is indexed below, and Altera's message is shown instead.
            if (m_linhaPericia >= e.pericias.size()) {
                alerta(r.alerta);
                return;
            }
            // The grid row in place, from the table: a refused value does not stay on
            // screen, and a rebuild here would delete the cell being edited.
            const QSignalBlocker b(GridPericias);
            const QStringList &linha = e.pericias[m_linhaPericia];
            // The grid is searched by table row, since a filtered view puts the skill at another
            // position; if the view does not show it, nothing is repainted.
            for (int g = 1; g < GridPericias->rowCount(); ++g) {
                if (LinhaTabela(g) != m_linhaPericia)
                    continue;
                GridPericias->item(g, 2)->setText(linha.value(2));
                GridPericias->item(g, 3)->setText(linha.value(ColunaGraduacao(CmbNiveis->currentIndex() + 1)));
                GridPericias->item(g, 4)->setText(TextoTotal(Total(linha, linhas, !RgPrcAll->isChecked())));
            }
            if (!r.alerta.isEmpty()) {
                // Ranks refused go back to the ranks kept; a missing type keeps what was typed.
                if (r.alerta != QString::fromUtf8(DefinaTipo))
                    EdtGrdPRC->setText(linha.value(ColunaGraduacao(CmbNiveis->currentIndex() + 1)));
                aviso = r.alerta;
            } else {
                EdtPRCTP->setText(tipo);
                EdtGrdPRC->setText(grd);
            }
        }
    }
    // Ranks past the maximum are said under the field, as any refused value; the rest
    // (a level, a skill or a type still to choose) asks for a step.
    if (!aviso.isEmpty()) {
        // Either way the method returns here, so a refused value neither marks the page as changed
        // nor refreshes the points.
        if (RanksRecusados(aviso))
            Campos::Marcar(EdtGrdPRC, aviso);
        else
            alerta(aviso);
        return;
    }
    Campos::Limpar(EdtGrdPRC);
    Desabilita();
    PericiasGastas(CmbNiveis->currentIndex() + 1);
    TResize->start(); // a row added changes the grid's height
}

// Only checks and asks; no rank changes here. The question carries the table row, which is the
// argument GraduacaoMaxima takes.
void TFrmNiveis::BtnPRCMaxClick()
{
    using namespace PericiasNivel;
    if (Sessao().vMontando)
        return;
    NiveisUi::TTraco t("BtnPRCMaxClick");
    TLigacoesNiveis &l = Ligacoes();
    const auto alerta = [&l](const char *texto) {
        if (l.Alerta)
            l.Alerta(QString::fromUtf8(texto));
    };
    if (Tipada(m_pericia) && EdtPRCTP->text().trimmed().isEmpty()) {
        alerta(DefinaTipo);
        return;
    }
    const int g = GridPericias->currentRow();
    const QTableWidgetItem *nome = g >= 1 ? GridPericias->item(g, 1) : nullptr;
    // The current grid row, the remembered table row and the name in the field must all agree. If
    // the selection has moved since the fields were filled, the maximum could go to another skill,
    // so the user is asked to choose again.
    if (m_adicionando || m_linhaPericia < 1 || LinhaTabela(g) != m_linhaPericia || !nome ||
        nome->text() != EdtPerica->text()) {
        alerta(Redefina);
        return;
    }
    if (l.Pergunta)
        l.Pergunta(QString::fromUtf8("Confirma setar a Graduação máxima na perícia ") + nome->text() + QStringLiteral("?"), 227,
                   m_linhaPericia, QString());
}

void TFrmNiveis::GraduacaoMaxima(int linhaTabela)
{
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    // The table may have changed since the row number was taken, so it is checked again; row 0 is
    // refused as well.
    if (s.vMontando || linhaTabela < 1 || linhaTabela >= e.pericias.size())
        return;
    NiveisUi::TTraco t("GraduacaoMaxima");
    {
        NiveisUi::TMontando m;
        const QString id = e.pericias[linhaTabela].value(ColPericia::Id).trimmed();
        const Tabela niveis = NiveisUi::Le(GridCLA);
        const QString extras = e.periciasClasse;
        // Levels are filled up to the lower of the character's level and the rows available: level
        // 5 with 3 rows stops at 3. The callback tells, level by level, whether the skill counts
        // as a class skill.
        PericiasNivel::GraduacaoMaxima(e.pericias, linhaTabela, EdtPRCTP->text(),
                                       std::min(NivelPersonagem(), LinhasPericia()), [&](int k) {
                                           return PericiasNivel::PrcDC(niveis, k, id, extras) == QLatin1String("S");
                                       });
        // The fields are loaded with the ranks just computed, so the BtnPRCClick below takes the
        // change branch, checks them like typed ones and repaints the row.
        m_adicionando = false;
        m_linhaPericia = linhaTabela;
        m_pericia = id;
        const QStringList &linha = e.pericias[linhaTabela];
        EdtPRCTP->setText(linha.value(2));
        EdtGrdPRC->setText(linha.value(PericiasNivel::ColunaGraduacao(std::max(1, CmbNiveis->currentIndex() + 1))));
    }
    BtnPRCClick();
}

// Recomputes the points text and the maximum for a level. Everything the count depends on is
// gathered into one input: levels, skills, race, intelligence and class points.
void TFrmNiveis::PericiasGastas(int nivel)
{
    NiveisUi::TTraco t("PericiasGastas");
    TEstadoPersonagem &e = EstadoPersonagem();
    // Before the page is refilled (the assembly's call) its grids still show the last load.
    const bool recarga = e.recarregarNiveis;
    PericiasNivel::TEntradaPontos p;
    p.niveis = recarga ? e.niveis : NiveisUi::Le(GridCLA);
    p.linhasNivel = recarga ? std::max(0, int(e.niveis.size()) - 1) : LinhasPericia();
    // Pads the rows of the character state itself, and must come before they are copied into the
    // input. With 5 levels each row gets at least 14 cells.
    for (QStringList &l : e.pericias)
        while (l.size() < 2 * p.linhasNivel + 4)
            l.append(QString());
    p.pericias = e.pericias;
    p.idRaca = e.idRaca;
    PericiasNivel::TInteligencia &i = p.inteligencia;
    // Index 3 is intelligence in the page's attribute arrays, the same order Salvar uses.
    i.inicial = EdtIni[3]->text();
    i.permanente = EdtOut[3]->text();
    i.racial = Uteis::GetTag(PersonagemRegras().registroRaca, QStringLiteral("INTELIGENCIA")).trimmed().toInt();
    // Only age categories 1 to 3 are passed on; any other value becomes 0.
    i.idade = e.categoriaIdade >= 1 && e.categoriaIdade <= 3 ? e.categoriaIdade : 0;
    const TFicha f;
    i.idForma = e.idForma.trimmed().toLongLong();
    i.nivelForma = f.NivelForma();
    i.registroForma = PersonagemRegras().registroCorpoAlt;
    i.idModelo = e.idModelo;
    i.nivelModelo = f.NivelModelo(1);
    i.registroModelo = e.registroModelo;
    i.inerente = f.BonusInerente(3);
    i.nivelInerente = f.Int22Nv();
    i.talentos = recarga ? e.talentos : NiveisUi::Le(GridTAL);
    QHash<QString, int> porClasse;
    // Each class is looked up once per call and then answered from porClasse; an unknown class
    // counts as 0. The callback holds a reference to that local table, so the input must not
    // outlive this method.
    p.pontosClasse = [&porClasse](const QString &id) {
        auto it = porClasse.find(id);
        if (it == porClasse.end()) {
            const std::optional<TClasseRegras> c = RegrasClasse::Classe(id.toLongLong());
            it = porClasse.insert(id, c ? c->pericias : 0);
        }
        return *it;
    };
    LbTotPer->setText(PericiasNivel::TextoPontos(nivel, PericiasNivel::Pontos(p, nivel)));
    // The maximum of the level whose ranks are being spent: the experience's level let a
    // second level look as if it could hold the ranks of a fifth.
    LbPerNiv->setText(PericiasNivel::TextoMaximo(std::max(1, nivel)));
}
