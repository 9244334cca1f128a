// The cast's delivery: the effect worked out for the caster on the spells page, then the
// dice form filled for the roll, the caster's own effect through the actions service, or
// one spell effect record to every marked target.
#include "LigarMagias.h"

#include "BeneficioTexto.h"
#include "Beneficios.h"
#include "Comando.h"
#include "Consulta.h"
#include "EfeitoMagia.h"
#include "FabricaPersonagem.h"
#include "FrmItens.h"
#include "Janelas.h"
#include "Aparencia.h"
#include "ArmaMagia.h"
#include "Campos.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "Formulas.h"
#include "FrmMagias.h"
#include "FrmRolagens.h"
#include "ListasMagia.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "PaginaMagias.h"
#include "PainelArmaMagia.h"
#include "RegistroAtaque.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

namespace MagiasUi {

namespace {

// Splits a comma-separated id list and keeps the positive ids in order, duplicates included. Empty
// pieces are skipped, and a piece that yields 0 or less is dropped, so "12,,0,7" gives 12 and 7.
QList<qint64> idsEntrega(const QString &lista)
{
    QList<qint64> r;
    for (const QString &p : lista.split(u',', Qt::SkipEmptyParts))
        if (const qint64 id = Uteis::InteiroOu(p, 0); id > 0)
            r << id;
    return r;
}

bool contemEntrega(const QString &lista, const char *nome)
{
    return Magias::ChamadoPor(lista, QString::fromLatin1(nome));
}

// This copy's address for the answers: the master's, or the caster's character id.
QString retornoEntrega()
{
    const TSessao &s = Sessao();
    return s.vMestre ? QStringLiteral("MST") : s.vID_PER.trimmed();
}

// Sends one text to the owner of a target. A blank owner sends nothing. "MST" and "0" both mean
// the master, who is addressed as MST with id 0; any other value goes out as PDJ with the trimmed
// value as its id, so " 42 " reaches PDJ 42.
void enviaEntrega(const QString &dono, const QString &texto)
{
    const QString d = dono.trimmed();
    if (d.isEmpty())
        return;
    const bool mestre = d == QLatin1String("MST") || d == QLatin1String("0");
    Uteis::SendCallBack(QStringLiteral("E"), mestre ? QStringLiteral("MST") : QStringLiteral("PDJ"), Sessao().vID_CMP,
                        mestre ? QStringLiteral("0") : d, texto);
}

// The caster's own effect, applied at once as the spell's action.
void noConjurador(const Magias::TMagia &m, const Magias::TEntregaDireta &d)
{
    // SeparaEnvia takes no arguments: it is called last because the action, its origin and both
    // effect texts are handed over through the service's selection and the session, which must be
    // filled first.
    TSessao &s = Sessao();
    TServicoAcoes &svc = ServicoAcoes();
    svc.selecionada.ORG = QStringLiteral("MAG_") + QString::number(m.id);
    svc.selecionada.modoDono =
        contemEntrega(s.CallingFormName, "FrmFichas") || contemEntrega(s.CallingFormName, "FrmFormas") ? QStringLiteral("P")
                                                                                                        : QStringLiteral("M");
    if (FrmMagias && Magias::LeFicha(FrmMagias->Contexto()))
        s.OrgPDJ = QStringLiteral("Ficha");
    // The action id is the spell id shifted by 5000, so spell 12 is sent as "5012" while ORG still
    // carries the plain number as "MAG_12".
    svc.selecionada.ID = QString::number(m.id + 5000);
    svc.selecionada.ACAO = m.magia + QStringLiteral(" (Magia)");
    // No test is asked for here: the effect is marked as already successful before it is sent.
    EstadoRolagem().vTestar = false;
    svc.sucessoTeste = true;
    s.vBENEFICIOS = d.beneficios;
    s.vFRACASSO = d.fracasso;
    svc.SeparaEnvia();
}

// One "|MAG|" per marked row that has someone to receive it.
void nosAlvos(const Magias::TMagia &m, const Magias::TEfeitoPreparado &e, const Magias::TEntregaDireta &d, int cd,
              const QString &conjurador)
{
    // The record is built once with what all targets share; the loop below overwrites only the
    // benefit and failure texts before each send.
    Registro::TMagia r;
    r.nome = m.magia;
    r.id = QString::number(m.id);
    r.rodadas = e.rodadas;
    r.elemento = e.elemento;
    r.filtro = m.filtro;
    // A spell with a blank test leaves the saving throw part at its default; otherwise the test
    // name is normalised to upper case and travels with the DC and the effect on a save.
    if (!m.teste.trimmed().isEmpty())
        r.salvamento = {m.teste.trimmed().toUpper(), cd, m.efeito};
    // The war-band units the page asked for this cast go with every record.
    Registro::TParte parte;
    if (FrmMagias && FrmMagias->perguntouBando && Sessao().vQtdGrupo > 0)
        parte.Campo(QStringLiteral("BAN"), Sessao().vQtdGrupo);
    for (const Magias::TEnvioMagia &v : d.envios) {
        r.beneficios = v.beneficios;
        r.fracasso = v.fracasso;
        const Registro::TEnvio envio{v.dono, v.alvo, conjurador, retornoEntrega(), v.posicao};
        enviaEntrega(v.dono, Registro::EfeitoMagia(envio, r, parte).Texto());
    }
}

// Collects the caster's numbers for PreparaRolagem. The first part applies to any spell; the
// arcane failure, class and armour fields are filled only for the arcane kinds of magic.
Magias::TEntradaRolagemMagia entradaRolagem(const Magias::TMagiaAberta &a, bool rolaRM, const QString &magTipo)
{
    const TPersonagemRegras &pr = PersonagemRegras();
    Magias::TEntradaRolagemMagia c;
    c.rolaRM = rolaRM;
    c.cd = a.cd;
    c.nivelConjurador = a.nivelConjurador;
    c.talentos = idsEntrega(EstadoPersonagem().PerAllTal);
    c.baseAtaque = int(Uteis::ArredondaPar(pr.bba));
    c.modForca = Uteis::AbilityModifier(pr.atributos[0]);
    c.modDestreza = Uteis::AbilityModifier(pr.atributos[1]);
    c.magTipo = magTipo;
    static const QStringList arcanos = {QStringLiteral("Arcanas"), QStringLiteral("Ambas"), QStringLiteral("Add_Arc")};
    // For any other kind, an empty one included, the fields below stay at their defaults.
    if (!arcanos.contains(magTipo))
        return c;
    c.falhaArcanaTotal = Uteis::SumBenefits(QStringLiteral("<CFA>"), QStringLiteral("1"), Uteis::DonoPersonagem(),
                                            QStringLiteral("P"));
    // Each class row becomes an (id, level) pair; a row without a positive id is skipped, and an
    // unreadable level counts as 0.
    for (const QStringList &l : pr.niveisClasse)
        if (const qint64 id = Uteis::InteiroOu(l.value(0), 0); id > 0)
            c.classes << qMakePair(id, Uteis::InteiroOu(l.value(1), 0));
    // The worn armour is stored as a campaign item row, not as a catalogue item, so ID_ITEM has to
    // be looked up first and the classification and failure chance read from the catalogue with
    // that id. Without a positive row id the category stays at its default.
    const QString linha = EstadoPersonagem().idArmadura.trimmed();
    if (Uteis::InteiroOu(linha, 0) > 0) {
        const QString item = Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID_ITEM"), linha);
        const QString cl = Uteis::ItemLookup(item, QStringLiteral("CLASSIFICACAO"), QString());
        // The category is 1 for light, 2 for medium and 3 for heavy armour; any other
        // classification gives 0. The comparison is exact, accents included.
        c.categoriaArmadura = cl == QStringLiteral("Armadura Leve")    ? 1
                              : cl == QStringLiteral("Armadura Média") ? 2
                              : cl == QStringLiteral("Armadura Pesada") ? 3
                                                                        : 0;
        c.falhaArmadura = Uteis::InteiroOu(Uteis::ItemLookup(item, QStringLiteral("FALHA_ARC"), QString()), 0);
    }
    return c;
}

// The pointer refers to an entry in the form's own list, so writing through it changes the form.
// It is null when no die has that many faces, which callers must check.
TFrmRolagens::TDado *dadoEntrega(int faces)
{
    for (TFrmRolagens::TDado &d : FrmRolagens->Dados)
        if (d.faces == faces)
            return &d;
    return nullptr;
}

// The dice form opened on other rolls, filled for this spell and ready to roll.
void naRolagem(const Magias::TMagia &m, const Magias::TRolagemMagia &r, bool marcados)
{
    TSessao &s = Sessao();
    // The spells page is added to the callers before the opener runs, so that the dice form can
    // already see who called it.
    s.CallingFormName = Magias::ComChamador(s.CallingFormName, QStringLiteral("FrmMagias"));
    s.FormReady = false;
    if (TFrmMagias::Ligacoes().Rolagens)
        TFrmMagias::Ligacoes().Rolagens();
    // Checked only after the opener has run, since opening may be what creates the form.
    if (!FrmRolagens)
        return;
    // Keeps vMontando set while the fields are filled and clears it when the function is left,
    // whichever way that happens, so no exit can leave the program in its assembling state.
    struct Montando {
        Montando() { Sessao().vMontando = true; }
        ~Montando() { Sessao().vMontando = false; }
    } montando;
    TFrmRolagens &f = *FrmRolagens;
    // Acao takes no argument, so the action category must be in the shared roll state before the
    // call.
    EstadoRolagem().rAcao = Categoria::Outras;
    f.Acao();
    if (f.CmbRola->count() > 0)
        f.CmbRola->setCurrentIndex(0);
    f.MontaAlvos();
    f.LayArmas->hide();
    f.LayVtg->hide();
    f.RbSortNor->setChecked(true);

    // With a saving throw, test, effect and DC are selected by text; findText gives -1 for an
    // unknown text, which leaves that box without a choice. Without one, all three are emptied so
    // that nothing from an earlier roll remains.
    if (r.salvamento) {
        f.RbSim->setChecked(true);
        f.CmbTST->setCurrentIndex(f.CmbTST->findText(r.teste));
        f.CmbEFT->setCurrentIndex(f.CmbEFT->findText(r.efeito));
        f.EdtCD->setText(QString::number(r.cd));
    } else {
        f.RbNao->setChecked(true);
        f.CmbTST->setCurrentIndex(-1);
        f.CmbEFT->setCurrentIndex(-1);
        f.EdtCD->clear();
    }
    f.MenResult->setPlainText(r.resultado);
    f.MenResult->setProperty("tag", r.resultado);
    // The d20 and d100 are emptied first because the touch attack and the arcane failure further
    // down fill them only when the spell has those rolls.
    for (int faces : {20, 100})
        if (TFrmRolagens::TDado *d = dadoEntrega(faces)) {
            d->qd->clear();
            d->sd->clear();
        }
    // The damage type is applied only if the box has that index: type 3 needs at least four
    // entries.
    if (f.CmbTpDano->count() > r.tipoDano)
        f.CmbTpDano->setCurrentIndex(r.tipoDano);
    for (const Magias::TDadoDescricao &k : r.dados)
        if (TFrmRolagens::TDado *d = dadoEntrega(k.lados)) {
            d->qd->setText(QString::number(k.quantidade));
            d->sd->setText(QString::number(Uteis::InteiroOu(d->sd->text(), 0) + k.modificador));
        }
    // Fills one die as a single roll with a modifier: poe(20, 7, ...) puts 1 in the quantity and 7
    // in the modifier. A form without that die is left alone, and the label changes only when both
    // a label and a text are given.
    const auto poe = [](int faces, int valor, QLabel *rotulo, const QString &texto) {
        if (TFrmRolagens::TDado *d = dadoEntrega(faces)) {
            d->qd->setText(QStringLiteral("1"));
            d->sd->setText(QString::number(valor));
        }
        if (rotulo && !texto.isEmpty())
            rotulo->setText(texto);
    };
    if (r.toque)
        poe(20, *r.toque, nullptr, QString());
    // The entry with 22 faces holds the roll against RM, apart from the 20-faced one, so a touch
    // attack and this roll can both be set for the same spell.
    if (r.vencerRM)
        poe(22, *r.vencerRM, f.LbD22, QStringLiteral("Vencer RM"));
    if (f.LbD100)
        f.LbD100->setText(QStringLiteral("Falha Arc."));
    if (r.falhaArcana)
        poe(100, *r.falhaArcana, nullptr, QString());
    // The dice form sends to the targets marked on the spells page, listed from the side
    // the page shows.
    if (FrmMagias) {
        QRadioButton *lado = FrmMagias->RbAlvIni->isChecked()   ? f.RbAlvIni
                             : FrmMagias->RbAlvAli->isChecked() ? f.RbAlvAli
                                                                : f.RbAlvAll;
        if (lado)
            lado->setChecked(true);
    }
    // The target list is built again because the side chosen just above decides which rows it
    // shows; the marks that follow must go on this new list.
    f.MontaAlvos();
    // When the spells page had marked targets, every row now listed gets the mark in its first
    // column. The table takes ownership of each new item and deletes the one it replaces.
    if (marcados)
        for (int l = 0; l < f.GridPlays->rowCount(); ++l)
            f.GridPlays->setItem(l, 0, new QTableWidgetItem(QStringLiteral("»")));
    if (m.filtro == QLatin1String("Dano") && !s.vDNA.trimmed().isEmpty())
        f.DnAdd(s.vDNA);
    if (f.PAguarde)
        f.PAguarde->hide();
}

}

// Works out the effect of the spell open on the page, publishes it in the session, then takes one
// path: weapon panel, dice form, direct delivery or nothing. Targets are read from the page's
// marked rows, not from the first argument. Without an open spell it does nothing.
void EntregaMagia(const QStringList &alvos, bool rolaRM)
{
    Q_UNUSED(alvos);
    Uteis::Trace(QStringLiteral("FrmMagias.Entrega"));
    if (!FrmMagias || !FrmMagias->Aberta().registro)
        return;
    const Magias::TMagiaAberta &a = FrmMagias->Aberta();
    // Works on a copy, so the benefits assembled for this cast can replace the catalogue text
    // without changing the page's record.
    Magias::TMagia m = *a.registro;
    if (!a.beneficios.isEmpty())
        m.beneficios = a.beneficios;
    const TSessao &s0 = Sessao();

    Magias::TEntradaEfeito e;
    e.nivelConjurador = a.nivelConjurador;
    e.circulo = a.circulo;
    e.talentos = idsEntrega(EstadoPersonagem().PerAllTal);
    e.metaAtiva = idsEntrega(s0.MetaAtivos);
    e.metaMagia = a.metaMagia;
    if (FrmMagias->CmbPP && FrmMagias->CmbPP->currentIndex() >= 0)
        e.pontosEscolhidos = Uteis::InteiroOu(FrmMagias->CmbPP->currentText(), 0);
    e.custoBasePP = FrmMagias->CustoBasePP();
    const int classe = int(a.idClasse);
    // The class is captured by value, so the function does not depend on this local variable.
    // Empty text is returned as it is, without being evaluated.
    e.formula = [classe](const QString &t) { return t.isEmpty() ? t : Uteis::ValorVariavel(t, 11, classe, 0); };
    const Magias::TEfeitoPreparado p = Magias::PreparaEfeito(m, e);

    TSessao &s = Sessao();
    // These session fields outlive the call: the weapon path below reads vBENEFICIOS and replaces
    // it, and ArmaNosAtaques reads it again when the panel is confirmed.
    s.vBENEFICIOS = p.beneficios;
    s.vFRACASSO = p.fracasso;
    s.vElE = p.elemento;

    const QList<Magias::TLinhaAlvoMagia> marcados = FrmMagias->AlvosMarcados();
    switch (Magias::CaminhoEfeito(m, p, rolaRM)) {
    case Magias::TCaminhoEfeito::Arma: {
        TPainelArmaMagia &painel = *FrmMagias->PArma;
        // The catalogue's weapons are read once, for the panel's first weapon spell.
        if (painel.CmbArma->count() == 0)
            painel.PreencheArmas(Magias::ArmasDoCatalogo());
        const TPersonagemRegras &pr = PersonagemRegras();
        const Magias::TArmaMagia arma =
            Magias::PreparaArma(m, s.vBENEFICIOS, a.nivelConjurador, Uteis::AbilityModifier(pr.atributos[3]),
                                Uteis::AbilityModifier(pr.atributos[5]), painel.Le());
        s.vBENEFICIOS = arma.beneficio;
        // Keeps the spell, its rounds and the caster level for ArmaNosAtaques, which runs later
        // from the panel. Nothing is sent on this path yet.
        UltimaArma() = {m, p.rodadas, a.nivelConjurador};
        painel.Aplica(arma);
        painel.show();
        return;
    }
    case Magias::TCaminhoEfeito::Nenhum:
        return;
    case Magias::TCaminhoEfeito::Dados: {
        // Without a class record the kind of magic is empty, so entradaRolagem leaves out the
        // arcane failure data.
        const QString magTipo = FrmMagias->registroClasse ? FrmMagias->registroClasse->magTipo : QString();
        naRolagem(m, Magias::PreparaRolagem(m, p, entradaRolagem(a, rolaRM, magTipo)), !marcados.isEmpty());
        return;
    }
    case Magias::TCaminhoEfeito::Direto:
        break;
    }
    // Only the direct path gets here. The marked rows decide between the caster and the targets; a
    // delivery of any other kind sends nothing.
    const Magias::TEntregaDireta d = Magias::EntregaDireta(p, marcados);
    if (d.tipo == Magias::TEntregaDireta::Tipo::Conjurador)
        noConjurador(m, d);
    else if (d.tipo == Magias::TEntregaDireta::Tipo::Alvos)
        nosAlvos(m, p, d, a.cd, FrmMagias->NomeConjurador());
}

// One instance shared by the whole program, created on the first call. Its spell stays empty until
// a weapon spell has been cast, and ArmaNosAtaques uses that to do nothing.
TUltimaArma &UltimaArma()
{
    static TUltimaArma u;
    return u;
}

// Confirms the weapon panel. The benefit text decides the path: without "|<ALV>0|" the weapon goes
// to the marked targets and the work ends there; with it, the caster receives the weapon and the
// dice form opens on her attacks.
void ArmaNosAtaques()
{
    Uteis::Trace(QStringLiteral("TFrmMagias.BtnSetATQClick"));
    // The panel belongs to the cast that showed it, whatever the page opened since.
    if (!FrmMagias || !UltimaArma().magia)
        return;
    const Magias::TMagia m = *UltimaArma().magia;
    TSessao &s = Sessao();
    // A benefit made of a single dot counts as no benefit and must be cleared before the weapon
    // text is built from it.
    if (s.vBENEFICIOS.trimmed() == QLatin1String("."))
        s.vBENEFICIOS.clear();
    const Magias::TArmaMagia arma = FrmMagias->PArma->Le();
    // A blank quantity is accepted, but one that is filled in must be a number; otherwise the
    // function stops before anything is sent and the panel stays open. The parsed value itself is
    // not used.
    if (!arma.quantidade.isEmpty()) {
        qint64 n = 0;
        if (!Campos::Numero(FrmMagias->PArma->EdtDD, &n))
            return;
    }
    const QString texto = Magias::TextoArma(arma, Magias::IdArma(arma.arma), UltimaArma().nivelConjurador, s.vBENEFICIOS);
    Registro::TMagia r;
    r.nome = m.magia;
    r.id = QString::number(m.id);
    r.rodadas = UltimaArma().rodadas;
    r.filtro = m.filtro;
    const QString conjurador = FrmMagias->NomeConjurador();
    if (!s.vBENEFICIOS.contains(QLatin1String("|<ALV>0|"))) {
        // Given to others: one record per marked row; nothing marked sends nothing.
        // Every marked row of the grid, shown or not: a weapon is given by touch.
        const QTableWidget *g = FrmMagias->GridPlays;
        // A cell without an item reads as empty text, so an incomplete row neither crashes the
        // loop nor counts as marked.
        const auto celula = [g](int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); };
        for (int l = 0; l < g->rowCount(); ++l) {
            if (celula(l, 0) != Magias::MarcaAlvo())
                continue;
            // Columns 3, 1 and 4 of the row supply the owner, the target and the position. A
            // marked row with a blank owner is dropped by enviaEntrega.
            const Registro::TEnvio envio{celula(l, 3), celula(l, 1), conjurador, retornoEntrega(), celula(l, 4)};
            enviaEntrega(envio.destino, Registro::MagiaArma(envio, r, texto).Texto());
        }
        FrmMagias->PArma->hide();
        return;
    }
    // The caster's own weapon: kept as the active weapon spell, then straight to the attacks.
    const Registro::TEnvio envio{QString(), conjurador, conjurador, retornoEntrega(), QString()};
    Magias::TEntregaDireta d;
    d.beneficios = TagBen::ArmaAtiva(Canal::Restaura(Registro::MagiaArma(envio, r, texto).Texto()));
    noConjurador(m, d);
    FrmMagias->PArma->hide();
    // The dice form offers the caster this weapon among his attacks, after the touch attacks.
    EstadoRolagem().armaFornecida = texto;
    EstadoRolagem().donoArmaFornecida = QStringLiteral("PDJ_") + s.vID_PER.trimmed();
    s.FormReady = false;
    Aparencia::GetSize(FrmMagias);
    // From now on it is one of the caster's attacks: the dice form opens on her attacks, as
    // her sheet (or the tracker) opens them, and sends the roll as an attack, not as a spell.
    QString chamador = Magias::SemChamador(s.CallingFormName, QStringLiteral("FrmMagias"));
    if (!Magias::ChamadoPor(chamador, QStringLiteral("FrmINI")) && !Magias::ChamadoPor(chamador, QStringLiteral("FrmFormas")))
        chamador = Magias::ComChamador(chamador, QStringLiteral("FrmFichas"));
    s.CallingFormName = chamador;
    if (TFrmMagias::Ligacoes().Rolagens)
        TFrmMagias::Ligacoes().Rolagens();
    if (!FrmRolagens)
        return;
    // Once shown, the form chooses the weapon among the attacks and sets it up.
    EstadoRolagem().rAuto = QStringLiteral("Ataque");
    EstadoRolagem().tipoPedido = QStringLiteral("000_") + arma.arma;
    TFrmRolagens &f = *FrmRolagens;
    EstadoRolagem().rAcao = Categoria::Ataques;
    f.Acao();
    // vMontando is held only around the change of selection, so that whatever reacts to it sees
    // the form as still being assembled. Index 2 needs at least three entries.
    s.vMontando = true;
    if (f.CmbRola->count() > 2)
        f.CmbRola->setCurrentIndex(2);
    s.vMontando = false;
}

// Opens the items page with a purchase prepared for a spell component. The catalogue supplies the
// item's charges and consumption, from which CompraComponente works out the quantity, the charges
// and the note.
void CompraComponente(qint64 idItem, const QString &gasta)
{
    Uteis::Trace(QStringLiteral("TFrmMagias.GridCompCellClick"));
    // The items page is requested first and tested afterwards, as it may not have existed until
    // now.
    FabricaPersonagem().Cria(PaginaPer::Itens);
    if (!FrmItens)
        return;
    const QString id = QString::number(idItem);
    const auto campo = [&id](const char *c) { return Uteis::ItemLookup(id, QString::fromLatin1(c), QString()); };
    // The spell name is left empty when the page has no open spell; the purchase still goes ahead.
    const QString nomeMagia = FrmMagias && FrmMagias->Aberta().registro ? FrmMagias->Aberta().registro->magia : QString();
    const Magias::TCompraComponente c = Magias::CompraComponente(gasta, campo("CARGAS"), campo("CONSUMO"), nomeMagia);

    TSessao &s = Sessao();
    if (FrmMagias) {
        Aparencia::GetSize(FrmMagias);
        FrmMagias->hide();
    }
    s.FormReady = false;
    TFrmItens &f = *FrmItens;
    f.SelecionaAba(QStringLiteral("TabITM"));
    Shell::MostrarFormulario(FrmItens);
    // A new row, bought.
    f.Adiquirir();
    f.LbNmItm->setText(QStringLiteral("Comprar Item"));
    // The list is rebuilt before the selection, so the "C - Comprado" entry is certain to be there
    // to choose.
    f.CmbITMTp->clear();
    f.CmbITMTp->addItems({QStringLiteral("A - Adiquirido"), QStringLiteral("C - Comprado"), QStringLiteral("D - Dinheiro")});
    f.CmbITMTp->setCurrentText(QStringLiteral("C - Comprado"));
    f.ItemEscolhido({id, campo("ITEM"), campo("FLUTUA") == QLatin1String("1"), c.cargas, c.campoCargas, c.rotuloCargas, false});
    // Quantity and note are written after ItemEscolhido, so the values worked out for the spell
    // are the last ones set.
    f.EdtITMQDT->setText(QString::number(c.quantidade));
    f.EdtITMNota->setText(c.nota);
    f.BtnSetITM->show();
    Uteis::Trace(QStringLiteral("TFrmMagias.GridCompCellClick_End"));
}

}

