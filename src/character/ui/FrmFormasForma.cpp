// The shape page's lists and its shape button: the abilities, the creatures each allows,
// the merged stat block, taking a shape at its cost and ending it.

#include "FrmFormas.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "GuiaPersonagem.h"
#include "Guia.h"
#include "MortePersonagem.h"
#include "PaginaLeitura.h"
#include "PontosVidaForma.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Marks a handler in the trace for as long as the object lives. The destructor writes the "_End"
// line, so each early return and each exception still closes the entry.
struct TTracoListasFormas {
    explicit TTracoListasFormas(const char *nome) : m_nome(QStringLiteral("TFrmFormas.") + QLatin1String(nome))
    {
        Uteis::ProcAtual() = m_nome;
        Uteis::Trace(m_nome);
    }
    ~TTracoListasFormas() { Uteis::Trace(m_nome + QStringLiteral("_End")); }
    QString m_nome;
};

// Raises the building flag for one scope and lowers it on every way out. It does not restore an
// earlier value, so it must not be nested inside code that already raised the flag; CmbFRMChange
// returns beforehand when it is up.
struct TMontandoListasFormas {
    TMontandoListasFormas() { Sessao().vMontando = true; }
    ~TMontandoListasFormas() { Sessao().vMontando = false; }
};

// Reads six tags from a creature record in the order strength to charisma, the order of the
// character's own attribute list. With flags set it reads the "_MOD" columns and otherwise the
// scores. The order must match because the results are merged by position.
std::array<QString, 6> colunasListasFormas(const QString &registro, bool flags)
{
    static const char *const c[] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
    static const char *const f[] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};
    std::array<QString, 6> r;
    for (int i = 0; i < 6; ++i)
        r[size_t(i)] = Uteis::GetTag(registro, QLatin1String(flags ? f[i] : c[i]));
    return r;
}

QString fontesListasFormas()
{
    const TLigacoesFormas &l = TFrmFormas::Ligacoes();
    return l.Fontes ? l.Fontes() : QString();
}

void rastroFormas(const QString &linha)
{
    Uteis::ProcAtual() = linha;
    Uteis::Trace(linha);
}

}

// Gathers what the shape rules need to know about the character into one value, so they do not
// read the global state themselves.
Formas::TPersonagemForma TFrmFormas::personagem() const
{
    Formas::TPersonagemForma p;
    const TPersonagemRegras &r = PersonagemRegras();
    const TEstadoPersonagem &e = EstadoPersonagem();
    p.nivel = r.nivel;
    p.tamanho = r.tamanho;
    for (const QStringList &c : r.niveisClasse) {
        bool ok = false;
        const qint64 id = c.value(0).toLongLong(&ok);
        // A row whose id is not a number, such as a heading, is left out. A level that does not
        // parse becomes 0 and the class is still listed.
        if (ok)
            p.classes << Formas::TClasseNivel{id, c.value(1).toInt()};
    }
    p.tipo = e.tipoCriatura;
    p.perAllTal = e.PerAllTal;
    p.perAllItm = e.PerAllItm;
    return p;
}

// Looks the ability up again from the combo's text on each call. An empty result means that
// nothing is chosen or that the rules do not know the name, and callers treat both as nothing to
// do or report it.
std::optional<Formas::THabilidade> TFrmFormas::habilidadeAtual() const
{
    if (CmbLstFRM->currentIndex() < 0)
        return std::nullopt;
    return Formas::Habilidade(CmbLstFRM->currentText());
}

void TFrmFormas::MontaLista()
{
    const QStringList nomes = Formas::FiltraHabilidades(Formas::LinhasHabilidades(fontesListasFormas()),
                                                        EstadoPersonagem().idRaca, EstadoPersonagem().PerAllTal);
    // Clearing and filling a combo changes its index, which would run the change handlers halfway
    // through the refill.
    const QSignalBlocker b(CmbLstFRM);
    const QSignalBlocker c(CmbFRM);
    CmbLstFRM->clear();
    CmbLstFRM->addItems(nomes);
    CmbLstFRM->setCurrentIndex(-1);
    // The creatures depend on the ability, so with none chosen the second list is emptied too.
    CmbFRM->clear();
}

// Fills the creature list for the chosen ability and remembers the source line and method that
// CmbFRMChange puts into its request. The creature list is cleared before the lookup, so an
// unknown ability leaves it empty and not filled with the previous ability's creatures.
void TFrmFormas::CmbLstFRMChange()
{
    if (Sessao().Crinado || CmbLstFRM->currentIndex() < 0)
        return;
    TTracoListasFormas t("CmbLstFRMChange");
    const QSignalBlocker b(CmbFRM);
    CmbFRM->clear();
    const std::optional<Formas::THabilidade> h = habilidadeAtual();
    if (!h)
        return;
    m_linhaFonte = QStringLiteral("Forma: ") + h->nome + QLatin1Char(' ') + Formas::NomeFonte(h->idFon) +
                   QStringLiteral(" Página: ") + h->pagina + QStringLiteral("; ");
    // Names the section of the sheet under which this shape's hit points are stored, in ativa, in
    // the hit point services and in the channel.
    m_metodo = h->metodo;
    CmbFRM->addItems(Formas::CriaturasDaHabilidade(*h, personagem(), EstadoPersonagem().idModelo, fontesListasFormas()));
    // No creature is preselected, so the costly build in CmbFRMChange starts only when the user
    // picks one.
    CmbFRM->setCurrentIndex(-1);
}

// Turns the chosen ability and creature into one request, stores the choice, builds the kept
// bonuses and then the stat block, and finally previews the hit points. Choosing here does not put
// the shape on; BtnFormaClick does.
void TFrmFormas::CmbFRMChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbFRM->currentIndex() < 0 || CmbLstFRM->currentIndex() < 0)
        return;
    TTracoListasFormas t("CmbFRMChange");
    TMontandoListasFormas montando;
    const TPersonagemRegras &r = PersonagemRegras();
    const TEstadoPersonagem &e = EstadoPersonagem();
    TPedidoForma p;
    p.habilidade = CmbLstFRM->currentText();
    p.metodo = m_metodo;
    p.entrada = CmbFRM->currentText();
    p.linhaFonte = m_linhaFonte;
    // A lycanthrope entry combines a creature with a template, so the creature's word is taken out
    // of the entry first and the template is read with the whole entry. Other abilities name the
    // creature directly and merge its scores with the character's.
    if (Formas::MesmoNome(p.habilidade, QStringLiteral("Licantropo"))) {
        const Formas::TLicantropo l = Formas::PalavraLicantropo(p.entrada, e.nomeRaca);
        p.registroMonstro = Formas::RegistroMonstro(l.criatura);
        p.registroModelo = Formas::RegistroModelo(p.entrada);
        p.atributos = Formas::AtributosLicantropo(l, colunasListasFormas(p.registroMonstro, false), r.atributos);
    } else {
        p.registroMonstro = Formas::RegistroMonstro(p.entrada);
        p.atributos = Formas::MesclaAtributos(colunasListasFormas(p.registroMonstro, false),
                                              colunasListasFormas(p.registroMonstro, true), r.atributos);
    }
    p.registroTipo = Formas::RegistroTipo(Uteis::GetTag(p.registroMonstro, QStringLiteral("TIPO")));

    QStringList fora;
    QList<Formas::TSlotTalento> talentos;
    // Counting starts at 1 because row 0 of the stored list is not a feat; the skills below follow
    // the same rule.
    for (int i = 1; i < e.talentos.size(); ++i) {
        const QStringList &l = e.talentos.at(i);
        talentos << Formas::TSlotTalento{l.value(ColTalento::Id), l.value(ColTalento::Texto), l.value(ColTalento::Extra)};
    }
    p.talentos = Formas::SlotsTalentos(talentos, &fora);
    QList<Formas::TPericiaPersonagem> pericias;
    for (int i = 1; i < e.pericias.size(); ++i) {
        const QStringList &l = e.pericias.at(i);
        pericias << Formas::TPericiaPersonagem{l.value(ColPericia::Id), l.value(ColPericia::Nome), l.value(2), l.value(4), 0};
    }
    p.pericias = Formas::SlotsPericias(Formas::PericiasRegras(),
                                       Formas::PericiasCriatura(Uteis::GetTag(p.registroMonstro, QStringLiteral("ID")).toLongLong()),
                                       pericias, &fora);
    // Feats and skills that found no position in the stat block are only listed in the trace. The
    // build goes on without them.
    if (!fora.isEmpty())
        Uteis::Trace(QStringLiteral("TFrmFormas.CmbFRMChange: fora das posições ") + fora.join(QLatin1Char(',')));
    p.dadosVida = Formas::DadosVida(p.habilidade, r.nivel);

    FormaFicha::Grava(QStringLiteral("Lista"), p.habilidade);
    FormaFicha::Grava(QStringLiteral("Forma"), p.entrada);
    // The kept-bonus list and the shape's rows first, so the build sums them.
    if (p.bonus != QLatin1String("N"))
        MontaBonus();
    Monta().MontaMON(WBForma, p);
    // Kept for BtnDefineClick, which repeats the build after the kept bonuses change. It is set
    // only once the build has returned, so an exception leaves the earlier request in place.
    m_pedido = p;
    // The end of the turn is offered while it is the character's turn in the campaign.
    const qint64 cmp = s.vID_CMP.trimmed().toLongLong();
    bool vez = false;
    try {
        const TLigacoesFormas &l = Ligacoes();
        // The turn holder is compared as text with the character's tag, so character 42 matches
        // "PDJ_42". Outside a campaign, or without the link, the answer stays false. A failing
        // lookup is logged and must not undo the shape just built.
        vez = cmp > 0 && l.Turno && l.Turno(cmp) == QStringLiteral("PDJ_") + s.vID_PER.trimmed();
    } catch (const std::exception &erro) {
        Uteis::AppendError(QStringLiteral("TFrmFormas.CmbFRMChange - Turno: ") + QString::fromUtf8(erro.what()));
    }
    LayGuia->BoxTurno[1]->setVisible(vez);
    // Not worn yet: the box shows the character's points in the shape's terms.
    if (!Vestida()) {
        // The level's share of the old Constitution modifier is taken out and the shape's put in.
        // With 40 points, level 5, modifiers 1 and 3, and 4 temporary points, the box shows 40 - 5
        // + 15 + 4 = 54, followed by the maximum.
        const TPontosVida &pv = EstadoBeneficios().pv;
        const int n = r.nivel;
        mostraPV(QString::number(pv.PV_ATU - n * r.modificadores[2] + n * Monta().ModConForma() + pv.PV_TMP) +
                 QLatin1Char('/') +
                 QString::number(PontosVidaForma::Maximo(pv.PV_MAX, n, r.modificadores[2], Monta().ModConForma())));
    }
}

// Every text the page itself puts in the hit point box passes here. The flag stops EdtPVKeyDown
// and the blocker stops the widget's signals.
void TFrmFormas::mostraPV(const QString &texto)
{
    m_guardaPV = true;
    const QSignalBlocker b(EdtPV);
    EdtPV->setText(texto);
    m_guardaPV = false;
}

// Returns true only when the link exists and reports success. Otherwise the user is told, with the
// store's own reason on a second line if there is one.
bool TFrmFormas::grava()
{
    TLigacoesFormas &l = Ligacoes();
    if (l.GravaFicha && l.GravaFicha())
        return true;
    if (l.Erro)
        l.Erro(QStringLiteral("A ficha não foi gravada.") +
               (Uteis::FalhaGravacao().isEmpty() ? QString() : QStringLiteral("\n") + Uteis::FalhaGravacao()));
    return false;
}

// Puts the shape on or takes it off, using the label's text as the state. A feat is charged first;
// a spell is charged only when the ability has no feat and the spell is prepared. An ability with
// neither goes straight to ativa at no cost.
void TFrmFormas::BtnFormaClick()
{
    if (CmbLstFRM->currentIndex() < 0 || CmbFRM->currentIndex() < 0)
        return;
    if (LbTop22->text() != QLatin1String("Ativar Forma")) {
        desativa();
        return;
    }
    TLigacoesFormas &l = Ligacoes();
    const std::optional<Formas::THabilidade> h = habilidadeAtual();
    if (!h) {
        if (l.Erro)
            l.Erro(QStringLiteral("A habilidade ") + CmbLstFRM->currentText() + QStringLiteral(" não está nas regras."));
        return;
    }
    if (!h->idTal.trimmed().isEmpty()) {
        // The shape is taken whatever the daily count says.
        if (l.BaixaTalDia)
            l.BaixaTalDia(h->idTal.trimmed());
    } else if (!h->idMag.trimmed().isEmpty() &&
               Formas::Preparada(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Magias"),
                                                 QStringLiteral("Preparadas")),
                                 h->idMag)) {
        // Returns without taking the shape, because the spell is not spent yet. ConjuraBaixa is
        // the step that spends it and then calls ativa.
        if (l.Pergunta)
            l.Pergunta(QStringLiteral("Confirma Conjurar a Magia e Baixar do seu limite Diário?"), QStringLiteral("Sim"),
                       QString(), QStringLiteral("Não"), 4);
        return;
    }
    ativa(*h);
}

// Puts the shape on: heals if the ability grants it, records the choice and the worn state in the
// sheet, locks the lists and saves once at the end. BtnFormaClick and ConjuraBaixa both finish
// here after settling the cost.
void TFrmFormas::ativa(const Formas::THabilidade &h)
{
    TLigacoesFormas &l = Ligacoes();
    const TPersonagemRegras &r = PersonagemRegras();
    if (Formas::CuraAoEntrar(h.idTal, h.idMag)) {
        TPontosVida &pv = EstadoBeneficios().pv;
        // The braces fill the values by position: maximum, current, temporary, then PV_DN.
        // Swapping two of them would still compile.
        const Formas::TEntrada e =
            Formas::Entra({pv.PV_MAX, pv.PV_ATU, pv.PV_TMP, pv.PV_DN}, r.nivel, r.modificadores[2], Monta().ModConForma());
        // Only the current points and PV_DN are taken back; the character's maximum and temporary
        // points stay untouched.
        pv.PV_ATU = e.pv.atu;
        pv.PV_DN = e.pv.dn;
        mostraPV(e.texto);
        if (!m_metodo.isEmpty())
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), m_metodo, QStringLiteral("PV"), e.texto);
        rastroFormas(QStringLiteral("Entrando na Forma Selvagem cura = DV") + QLatin1Char(' ') + MortePersonagem::TextoPV(pv));
        if (e.ganho > 0 && l.OK)
            l.OK(QStringLiteral("Ao usar ") + h.nome + QLatin1Char(' ') + EstadoPersonagem().PerNome +
                 QStringLiteral(" Recuperou ") + QString::number(e.ganho) + QStringLiteral(" PVs"));
    }
    FormaFicha::Grava(QStringLiteral("Lista"), CmbLstFRM->currentText());
    FormaFicha::Grava(QStringLiteral("Forma"), CmbFRM->currentText());
    FormaFicha::Grava(QStringLiteral("Ativa"), QStringLiteral("True"));
    // BtnFormaClick reads this label to know that the shape is worn, so the text is part of the
    // logic and must stay different from "Ativar Forma".
    LbTop22->setText(QStringLiteral("Desativar Forma"));
    BtnForma->setText(LbTop22->text());
    // Locked so that the ability and creature on show stay those of the worn shape until desativa
    // opens the lists again.
    CmbLstFRM->setEnabled(false);
    CmbFRM->setEnabled(false);
    LayGuia->BoxTurno[1]->setVisible(Guia::NaCampanha(Sessao().vID_CMP));
    grava();
}

// Takes the shape off: clears the worn state, converts the hit points in the box back to the
// character's terms, unlocks the lists, saves and goes to the sheet. The save comes before the
// navigation, so the sheet opens over stored values.
void TFrmFormas::desativa()
{
    TLigacoesFormas &l = Ligacoes();
    const TPersonagemRegras &r = PersonagemRegras();
    LbTop22->setText(QStringLiteral("Ativar Forma"));
    BtnForma->setText(LbTop22->text());
    FormaFicha::Grava(QStringLiteral("Ativa"), QStringLiteral("False"));
    TPontosVida &pv = EstadoBeneficios().pv;
    // One value for the sheet: the points back in the character's terms with the healing
    // of the change, never above the maximum.
    const Formas::TPV s =
        Formas::Sai({pv.PV_MAX, pv.PV_ATU, pv.PV_TMP, pv.PV_DN}, EdtPV->text(), r.nivel, Monta().ModConForma(), r.modificadores[2]);
    // Cleared only after Sai has received them in its input; earlier, the conversion would see
    // zero temporary points.
    pv.PV_TMP = 0;
    // The link may write to the box on its way, and the guard keeps that from being handled as
    // typed points.
    m_guardaPV = true;
    if (l.SetaPVFicha)
        l.SetaPVFicha(2, QString(), QString::number(s.atu));
    else
        pv.PV_ATU = s.atu;
    m_guardaPV = false;
    LayGuia->BoxTurno[1]->hide();
    CmbLstFRM->setEnabled(true);
    CmbFRM->setEnabled(true);
    rastroFormas(QStringLiteral("Forma Selvagem igualoando os PVs") + QLatin1Char(' ') + MortePersonagem::TextoPV(pv));
    grava();
    if (l.Navega)
        l.Navega(Guia::TFIC, this);
}

// Removes one preparation of the spell, counts the casting for the day and then puts the shape on.
// Everything is written to the sheet in memory first, and the single save inside ativa covers it
// all.
void TFrmFormas::ConjuraBaixa()
{
    const std::optional<Formas::THabilidade> h = habilidadeAtual();
    if (!h || CmbFRM->currentIndex() < 0)
        return;
    const QString lista =
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Magias"), QStringLiteral("Preparadas"));
    qint64 classe = 0;
    const std::optional<QString> nova = Formas::GastaPreparada(lista, h->idMag, &classe);
    // No new list means no preparation could be spent, so nothing is written and the shape is not
    // taken.
    if (!nova)
        return;
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Magias"), QStringLiteral("Preparadas"), *nova);
    const int circulo = Formas::CirculoMagia(classe, h->idMag.trimmed().toLongLong());
    // A negative circle leaves the daily count as it was, yet the shape is still taken. Otherwise
    // the count is kept per class, so class 3 uses the key "Conj_3".
    if (circulo >= 0) {
        const QString chave = QStringLiteral("Conj_") + QString::number(classe);
        const QString antes = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Dia"), chave);
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), chave,
                        Formas::SomaConjurada(antes, circulo));
    }
    // The spell paid for the shape: it is taken now, with the one save.
    ativa(*h);
}
