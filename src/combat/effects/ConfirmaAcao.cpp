/*
 * Carries out the confirm button of the action panel, switching the selected action on or off.
 * Executa checks the panel, settles whose action it is and hands over to Liga or Desliga. Liga
 * takes the benefit text from the session, resolves its values, stores the active row and applies
 * the benefit, then starts whatever the action leads to; Desliga reads the stored row before
 * switching it off. The free functions work mainly on the benefit text, and both paths share the
 * session and the service's selection. VizinhosPrograma ties the run to the program's live state
 * through callbacks, which the run tests before calling.
 */
#include "ConfirmaAcao.h"
#include "Numeros.h"

#include "Comando.h"
#include "Consulta.h"
#include "EstadoRegras.h"
#include "ContextoAcoes.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "IniStore.h"
#include "Listas.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "TotaisPericia.h"
#include "Trace.h"

#include <QHash>

namespace Confirma {

namespace {

const QString kPoder = QStringLiteral("TAL_78,TAL_79,TAL_661,TAL_2408,TAL_2412");
const QString kSurpresa = QStringLiteral("TAL_11,TAL_537,TAL_540,TAL_1174,TAL_1297,TAL_1994,TAL_2094");
const QString kOponentes = QStringLiteral("TAL_184,TAL_2371");
const QString kMagias = QStringLiteral("23,40,51,110,129,136,292,293");
const QString kMontado = QStringLiteral("TAL_252,TAL_253,TAL_254,TAL_256,TAL_1743,TAL_2423");

bool Lista(const QString &item, const QString &lista) { return Uteis::ListContains(item, lista, true, false, true); }

bool TemDados(const QString &b)
{
    // A plain substring test: "2d6" is found through "d6" and "1d100" through "d1", while "d5" or
    // "d7" alone match nothing.
    static const char *const dados[] = {"d1", "d2", "d3", "d4", "d6", "d8", "d10", "d12", "d20"};
    for (const char *d : dados)
        if (b.contains(QLatin1String(d)))
            return true;
    return false;
}

// The first "<tag>" value (up to "|") plus `mais`; an absent tag stays absent.
QString Soma(QString b, const QString &tag, int mais)
{
    const int i = b.indexOf(tag);
    if (i < 0)
        return b;
    const int inicio = i + tag.size();
    const int fim = b.indexOf(QLatin1Char('|'), inicio);
    // Without a closing "|" the value runs to the end of the text. Only a whole number is changed:
    // adding 2 to "<FOR>" turns "<FOR>4|" into "<FOR>6|", while "<FOR>1d4|" stays as written.
    const int tamanho = (fim < 0 ? b.size() : fim) - inicio;
    bool ok = false;
    const int v = b.mid(inicio, tamanho).trimmed().toInt(&ok);
    if (ok)
        b.replace(inicio, tamanho, QString::number(v + mais));
    return b;
}

bool FichaOuForma(const QString &chamador)
{
    return ContextoAcoes::Em(QStringLiteral("FrmFichas"), chamador) || ContextoAcoes::Em(QStringLiteral("FrmFormas"), chamador);
}

}

// Records a use of the action among the favourites and tells whether anything was written, so that
// the caller saves the file only then. Ids below 430 get a place in the list and a use counter; an
// origin key only gets a place in the list of its own kind.
bool ContaUso(IniStore &store, const QString &id, const QString &org)
{
    bool escreveu = false;
    // An id that is not a number falls back to 99999, which keeps it out of the counting.
    if (Uteis::InteiroOu(id, 99999) < 430) {
        const QString fav = QStringLiteral("FavACA");
        const QString lista = Uteis::MemIniOp(store, QStringLiteral("L"), fav, QStringLiteral("Favoritos"));
        Uteis::MemIniOp(store, QStringLiteral("G"), fav, QStringLiteral("Favoritos"),
                        Uteis::ListInsertSorted(id.trimmed(), lista));
        // A missing counter reads as 0, so the first use stores 1.
        const int usos = Uteis::InteiroOu(Uteis::MemIniOp(store, QStringLiteral("L"), fav, id.trimmed()), 0);
        Uteis::MemIniOp(store, QStringLiteral("G"), fav, id.trimmed(), QString::number(usos + 1));
        escreveu = true;
    }
    static const QPair<const char *, const char *> origens[] = {{"TAL_", "FavTAL"}, {"ITM_", "FavITM"}, {"HAB_", "FavHAB"}};
    for (const auto &o : origens)
        if (org.contains(QLatin1String(o.first))) {
            const QString secao = QLatin1String(o.second);
            const QString lista = Uteis::MemIniOp(store, QStringLiteral("L"), secao, QStringLiteral("Favoritos"));
            Uteis::MemIniOp(store, QStringLiteral("G"), secao, QStringLiteral("Favoritos"),
                            Uteis::ListInsertSorted(org, lista));
            escreveu = true;
        }
    return escreveu;
}

// Reads a number out of a grid cell: it finds "]2:", skips one more character and takes up to five
// characters, cut at the next "]". From "[x]2:[12]" it reads "12". A cell without the marker, or
// with something that is not a number there, gives 0.
int Pericia2DaGrade(const QString &texto)
{
    const int i = texto.indexOf(QLatin1String("]2:"));
    if (i < 0)
        return 0;
    QString v = texto.mid(i + 4, 5);
    const int fecha = v.indexOf(QLatin1Char(']'));
    if (fecha >= 0)
        v = v.left(fecha);
    return Uteis::InteiroOu(v, 0);
}

// From 5 ranks upwards, actions 56 and 92 have their whole benefit text replaced by a fixed one,
// so nothing of the incoming text survives. With 4 or fewer, or for another id, the text passes
// through. The "<STO>56|" given to 92 makes the end of Liga switch action 56 off.
QString BeneficioDefesa(const QString &id, int pericia2, const QString &beneficios)
{
    if (pericia2 <= 4)
        return beneficios;
    if (id == QLatin1String("92"))
        return QStringLiteral("<BC>|<BTP>20|<CA>3|<AC>-4|<TPA>ALL|<ALV>0|<STO>56|");
    if (id == QLatin1String("56"))
        return QStringLiteral("<BC>|<BTP>20|<CA>6|<AC>X|<TPA>ALL|<ALV>0|");
    return beneficios;
}

// Closes the text with "|" so that the last statement ends like the others, then puts the panel's
// value in place of every "VAL", with 0 for an empty one. "<FOR>VAL|" with "2" becomes "<FOR>2|":
// the bar just added doubles the existing one and the pair is reduced to one.
QString Normaliza(const QString &beneficios, const QString &valor)
{
    QString b = beneficios + QLatin1Char('|');
    b.replace(QLatin1String("||"), QLatin1String("|"));
    b.replace(QLatin1String("VAL"), valor.isEmpty() ? QStringLiteral("0") : valor);
    return b;
}

// Evaluates the value of each "|" item while keeping its tag and anything from "[" on. With an
// evaluator that adds, "<CA>2+1[x]|" is cut into "<CA>", "2+1" and "[x]", and comes back as
// "<CA>3[x]|".
QString AvaliaItens(const QString &beneficios, const std::function<QString(const QString &)> &avalia)
{
    const QStringList itens = beneficios.split(QLatin1Char('|'));
    QString r;
    for (int n = 0; n < itens.size(); ++n) {
        const QString &item = itens[n];
        // The last piece after the closing "|" is empty and adds nothing.
        if (n == itens.size() - 1 && item.isEmpty())
            break;
        // A damage item that mentions DNA is copied whole, so its value never reaches the
        // evaluator.
        if (item.contains(QLatin1String("<DAN>")) && item.contains(QLatin1String("DNA"))) {
            r += item + QLatin1Char('|');
            continue;
        }
        const int fecha = item.indexOf(QLatin1Char('>'));
        const QString tag = fecha < 0 ? QString() : item.left(fecha + 1);
        QString valor = fecha < 0 ? item : item.mid(fecha + 1);
        const int colchete = valor.indexOf(QLatin1Char('['));
        const QString resto = colchete < 0 ? QString() : valor.mid(colchete);
        if (colchete >= 0)
            valor = valor.left(colchete);
        bool digito = false;
        for (QChar c : valor)
            digito = digito || c.isDigit();
        // A value without a digit has nothing to compute, and one with a lowercase "d" may be dice
        // such as "2d6", which must stay dice. Both are kept as written.
        if (digito && !valor.contains(QLatin1Char('d')) && avalia)
            valor = avalia(valor);
        r += tag + valor + resto + QLatin1Char('|');
    }
    return r;
}

// Raises the three bonuses of a rage: "<FOR>4|<CON>4|<VON>2|" becomes "<FOR>6|<CON>6|<VON>3|". A
// tag the text lacks is not added, and a value that is still a formula is left alone.
QString FuriaMaior(const QString &beneficios)
{
    QString b = Soma(beneficios, QStringLiteral("<FOR>"), 2);
    b = Soma(b, QStringLiteral("<CON>"), 2);
    return Soma(b, QStringLiteral("<VON>"), 1);
}

// Without a "<ROD>" statement the effect gets 999 rounds, the figure that Acoes::RodadasRestantes
// reads as having no end. Otherwise the value of the tag is evaluated, or returned as it stands
// when there is no evaluator.
QString Duracao(const QString &beneficios, const std::function<QString(const QString &)> &avalia)
{
    if (!beneficios.contains(QLatin1String("<ROD>")))
        return QStringLiteral("999");
    const QString f = Uteis::TagValue(QStringLiteral("<ROD>"), beneficios);
    return avalia ? avalia(f) : f;
}

QString Duracao(const QString &beneficios, int rodadas, const std::function<QString(const QString &)> &avalia)
{
    // A condition such as Atordoado has no duration of its own: the user's rounds let it expire.
    if (rodadas > 0 && !beneficios.contains(QLatin1String("<ROD>")))
        return QString::number(rodadas);
    return Duracao(beneficios, avalia);
}

// Whether the action is one of the listed attacks with nothing in its benefit text. Bars and
// blanks do not count, so "|" is still an empty text, but a single real statement sends the action
// down the ordinary path.
bool AtaqueRolado(const QString &id, const QString &beneficios)
{
    static const QStringList ataques{QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("77"),
                                     QStringLiteral("78"), QStringLiteral("79"), QStringLiteral("80"),
                                     QStringLiteral("82")};
    return ataques.contains(id.trimmed()) && QString(beneficios).remove(QLatin1Char('|')).trimmed().isEmpty();
}

// Chooses how the benefit reaches its targets. A text with "<CDA>" or "Resistido" involves a roll:
// "<ALV>0" means the user's own test, "<ALV>1" a difficulty for others, and "<ALV>2" a difficulty
// only together with "F#". The rest are sent straight to targets for "<ALV>1" or "<ALV>2". So
// "<ALV>2|" alone gives Alvos, but "<CDA>15|<ALV>2|" gives Segue.
TRota Rota(const QString &b)
{
    const bool resistido = b.contains(QLatin1String("Resistido"));
    if (b.contains(QLatin1String("<CDA>")) || resistido) {
        if (b.contains(QLatin1String("<ALV>0")) || (resistido && b.contains(QLatin1String("V#"))))
            return TRota::TesteProprio;
        if (b.contains(QLatin1String("<ALV>1")) || (b.contains(QLatin1String("<ALV>2")) && b.contains(QLatin1String("F#"))))
            return TRota::Dificuldade;
        return TRota::Segue;
    }
    if (b.contains(QLatin1String("<ALV>1")) || b.contains(QLatin1String("<ALV>2")))
        return TRota::Alvos;
    return TRota::Segue;
}

// The talent id in front of the "[" of a "<TAL>" value, so "78[1]" gives "78". A value with no
// bracket gives an empty text, which Liga fails to read as a number and therefore charges no daily
// use.
QString TalentoDiario(const QString &b)
{
    if (!b.contains(QLatin1String("<TAL>")))
        return {};
    const QString v = Uteis::TagValue(QStringLiteral("<TAL>"), b);
    const int colchete = v.indexOf(QLatin1Char('['));
    return colchete < 0 ? QString() : v.left(colchete).trimmed();
}

// Whether switching this action on must also switch one on for the mount. It takes a call from the
// sheet or the forms, a "Mon_" key in vTPINI, talent 17 or 139, and either action 57 or 278 or an
// origin listed in kMontado.
bool SeguimentoMontado(const QString &chamador, const QString &vTPINI, const QString &perAllTal, const QString &id,
                       const QString &org)
{
    if (!FichaOuForma(chamador) || !vTPINI.contains(QLatin1String("Mon_")))
        return false;
    if (!Lista(QStringLiteral("17"), perAllTal) && !Lista(QStringLiteral("139"), perAllTal))
        return false;
    return id == QLatin1String("57") || id == QLatin1String("278") || Lista(org, kMontado);
}

// Replaces whatever stands before the first colon with "NEP": "Orc: 5" becomes "NEP: 5". A summary
// without a colon is reduced to "NEP".
QString ResumoVivo(const QString &resumo)
{
    const int dois = resumo.indexOf(QLatin1Char(':'));
    return QStringLiteral("NEP") + (dois < 0 ? QString() : resumo.mid(dois));
}

// Sorts the marked targets into those who get a message. Each marked "PDJ" target is addressed by
// its own id, while the others only raise one flag, so three marked creatures still mean a single
// message to the master.
TOuvintes Ouvintes(const QList<TAlvoAcao> &alvos)
{
    TOuvintes o;
    for (const TAlvoAcao &a : alvos) {
        if (a.marca != QStringLiteral("\u00BB"))
            continue;
        if (a.tipo == QLatin1String("PDJ"))
            o.personagens << a.id;
        else
            o.mestre = true;
    }
    return o;
}

// Graduations of the skill with id 2, or 0 when no row has it. The loop does not stop at a match,
// so the last such row decides.
int Pericia2(const QVector<QStringList> &pericias)
{
    int r = 0;
    for (const QStringList &l : pericias)
        if (l.value(ColPericia::Id).trimmed() == QLatin1String("2"))
            r = Uteis::InteiroOu(l.value(ColPericia::Graduacoes), 0);
    return r;
}

// Fills in the callbacks that can be served from the program's own state. Each one reads that
// state when it is called, not when it is set up, so a change of character in between is seen.
// Alerta, CelulaINI, the dice callbacks and others tied to the screen are not set here; a run
// skips those left empty.
TVizinhosConfirma VizinhosPrograma()
{
    TVizinhosConfirma v;
    v.Contadores = [](bool ficha) { return &Uteis::Store(ficha ? Uteis::Doc::Ficha : Uteis::Doc::Ini); };
    v.GravaContadores = [](bool ficha) { return ficha ? Uteis::GravaFicha(Sessao().vID_PER) : Uteis::GravaINI(); };
    v.Pericia2Ficha = [] { return Pericia2(EstadoPersonagem().pericias); };
    v.NomePersonagem = [] { return EstadoPersonagem().PerNome; };
    v.TalentosPersonagem = [] { return EstadoPersonagem().PerAllTal; };
    v.FuriaItem = [] { return EstadoPersonagem().itemFuria; };
    v.Contexto = [] {
        const TSessao &s = Sessao();
        const TEstadoPersonagem &e = EstadoPersonagem();
        const TPersonagemRegras &r = PersonagemRegras();
        const TCriaturaRegras &k = CriaturaRegras();
        const TServicoAcoes &servico = ServicoAcoes();
        Presets::TContexto c;
        c.chamador = s.CallingFormName;
        c.orgPDJ = s.OrgPDJ;
        c.modoDono = servico.selecionada.modoDono;
        c.chaveDono = servico.selecionada.chaveDono;
        c.classeFormula = servico.classeFormula;
        // Both sides are filled in whoever acts; modoDono and chaveDono, copied above, tell which
        // owner the action has.
        for (int i = 0; i < 6; ++i) {
            c.personagem.atributos[i] = r.atributos[i];
            c.criatura.atributos[i] = k.atributos[i];
        }
        c.personagem.baseFort = e.baseFort;
        c.personagem.baseRef = e.baseRef;
        c.personagem.baseVon = e.baseVon;
        c.personagem.arcano = e.nivelArcano;
        c.personagem.divino = e.nivelDivino;
        c.personagem.conhecimentoBardo = e.bonusConhecimento;
        c.personagem.tamanho = r.tamanho;
        c.personagem.baseAtaque = r.bba;
        // The skill's ability comes from the totals the recalculation keeps.
        QHash<QString, QString> atributoPericia;
        for (const QStringList &l : e.totaisPericias)
            if (const QString id = l.value(ColTotalPericia::Id).trimmed(); !id.isEmpty())
                atributoPericia.insert(id, l.value(ColTotalPericia::Atributo).trimmed());
        // Rows whose id is not a number are left out. A skill with no entry in the totals is kept,
        // with an empty ability.
        for (const QStringList &l : e.pericias) {
            bool ok = false;
            const QString id = l.value(ColPericia::Id).trimmed();
            id.toInt(&ok);
            if (ok)
                c.personagem.pericias << Presets::TPericia{id, l.value(ColPericia::Nome),
                                                           Uteis::InteiroOu(l.value(ColPericia::Graduacoes), 0),
                                                           atributoPericia.value(id), 0};
        }
        c.criatura.baseAtaque = k.bba;
        c.toqueFicha = Uteis::InteiroOu(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Ataques"),
                                               QStringLiteral("Toque")), 0);
        // The formula class is copied into the callback, so a context goes on using the class it
        // was built with even if the service moves to another. With no evaluator the formula comes
        // back unchanged.
        c.avalia = [classe = c.classeFormula](const QString &f, int modo) {
            return ServicoAcoes().vizinhos.ValorVariavel ? ServicoAcoes().vizinhos.ValorVariavel(f, modo, classe) : f;
        };
        c.soma = [](const QString &tag, const QString &id, const QString &dono, const QString &m) {
            return Uteis::SumBenefits(tag, id, dono, m);
        };
        // The size table counts its steps from 1.
        c.acTamanho = [](int tamanho) {
            return Uteis::InteiroOu(Uteis::GetTag(Uteis::SizeRecord(QString::number(tamanho + 1)), QStringLiteral("AC_CA")), 0);
        };
        // The id goes through a number before the lookup, so "07" is searched as "7" and a text
        // that is not a number gives an empty name without a query.
        c.nomePericia = [](const QString &id) {
            bool ok = false;
            const int n = id.toInt(&ok);
            return ok ? Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("PERICIA"),
                                          QString::number(n))
                      : QString();
        };
        return c;
    };
    // Returns the item's CONSUMO, or -1 when an id is not positive or the character has no such
    // item with ATUAL of at least 1. Desliga spends a charge only on exactly 1, so -1 and 0 both
    // leave the item alone.
    v.ConsumoItem = [](qint64 per, qint64 item) {
        if (per <= 0 || item <= 0)
            return -1;
        const QString r = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                            QStringLiteral("ID,CONSUMO,ATUAL"),
                                            QStringLiteral("ID_PER = ") + QString::number(per) +
                                                QStringLiteral(" and ID_ITEM = ") + QString::number(item) +
                                                QStringLiteral(" and ATUAL >= 1"),
                                            QString());
        if (Uteis::RecordCount(r) < 1)
            return -1;
        return Uteis::InteiroOu(Uteis::GetTag(r, QStringLiteral("CONSUMO")), 0);
    };
    return v;
}

// ---- The run ---------------------------------------------------------------------------

bool &TConfirmacao::Ocupado()
{
    // One flag for all TConfirmacao objects, handed out by reference so that Executa can set it.
    // It stops a second confirmation from starting inside a running one, for example from a
    // callback; being a plain bool, it does not guard against other threads.
    static bool ocupado = false;
    return ocupado;
}

// The owner mode as the evaluator takes it: 1 for "P" and 2 for anything else. Executa settles
// modoDono first, so formulas evaluated in Liga use the right owner.
int TConfirmacao::Modo() const { return m_s.selecionada.modoDono == QLatin1String("P") ? 1 : 2; }

QString TConfirmacao::Avalia(const QString &formula)
{
    return m_s.vizinhos.ValorVariavel ? m_s.vizinhos.ValorVariavel(formula, Modo(), m_s.classeFormula) : formula;
}

void TConfirmacao::Avisa(const QString &texto)
{
    if (m_v.Alerta)
        m_v.Alerta(texto);
}

// The origin counts as active once a row is stored or its benefit applied.
void TConfirmacao::AtivaOrigem()
{
    // Runs once per confirmation, however many steps call it; Executa clears the flag at the start
    // of each run.
    if (m_origem)
        return;
    m_origem = true;
    ContextoAcoes::AtivosDoContexto() = Uteis::ListInsertSorted(m_s.selecionada.ORG, ContextoAcoes::AtivosDoContexto());
}

void TConfirmacao::Status()
{
    const TSessao &s = Sessao();
    // From the sheet the board is given the character's key, "PDJ_" followed by the id; from
    // elsewhere it is given the key held in vTPINI.
    if (s.vVTTAberto && m_s.vizinhos.StatusTabuleiro)
        m_s.vizinhos.StatusTabuleiro(s.OrgPDJ == QLatin1String("Ficha") ? QStringLiteral("PDJ_") + s.vID_PER : s.vTPINI);
}

// The tracker acting for a player character tells that player's sheet to refresh.
void TConfirmacao::AvisaRastreador()
{
    if (!ContextoAcoes::Rastreador() || !m_v.CelulaINI || !m_s.vizinhos.EnviaCanal)
        return;
    // Cell 6 of the tracker's row holds the kind of combatant and cell 7 its id. A row of another
    // kind, or one without a positive id, has no sheet to notify.
    if (m_v.CelulaINI(6) != QLatin1String("PDJ"))
        return;
    const qint64 id = ContextoAcoes::Positivo(m_v.CelulaINI(7));
    if (id > 0)
        m_s.vizinhos.EnviaCanal(QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(ContextoAcoes::CampanhaAtual()),
                                QString::number(id), Canal::TComando({QStringLiteral("IMP")}).Texto());
}

// Entry point of a confirmation. The result tells the caller which check stopped the run or which
// path it took. A refused run changes no selection and stores no row, because the checks for a
// running confirmation, a missing value and a missing target all come before the owner is settled.
TFim TConfirmacao::Executa(const TPainel &p)
{
    if (Ocupado())
        return TFim::Ocupado;
    if (p.condicaoVisivel && p.valor.isEmpty()) {
        Avisa(QStringLiteral("Defina a ") + p.rotuloCondicao);
        if (m_v.FocoValor)
            m_v.FocoValor();
        return TFim::Condicao;
    }
    // Released by the destructor of `fim`, so the early return below, the normal end and an
    // exception all clear it. Setting it without that object would leave every later confirmation
    // answering Ocupado.
    Ocupado() = true;
    struct Fim {
        ~Fim()
        {
            TConfirmacao::Ocupado() = false;
            Uteis::Trace(QStringLiteral("TFrmAcoes.BtnConfirmaClick_End"));
        }
    } fim;
    Uteis::Trace(QStringLiteral("TFrmAcoes.BtnConfirmaClick"));
    // Targets are demanded only when the panel shows them, and one marked row is enough.
    if (p.alvosVisiveis) {
        bool marcado = false;
        for (const TAlvoAcao &a : p.alvos)
            marcado = marcado || a.marca == QStringLiteral("\u00BB");
        if (!marcado) {
            Avisa(QStringLiteral("Defina o Alvo!"));
            return TFim::Alvo;
        }
    }
    TSessao &s = Sessao();
    m_origem = false;
    // The tracker is tested first and wins if the caller list also names another form. It acts as
    // "M" with no character, the sheet and the forms act as "P", and allies belong to the current
    // character but are evaluated as "M". Any other caller leaves the mode as it was selected.
    if (ContextoAcoes::Em(QStringLiteral("FrmINI"), s.CallingFormName)) {
        m_s.selecionada.modoDono = QStringLiteral("M");
        s.vID_PER = QStringLiteral("0");
    } else if (FichaOuForma(s.CallingFormName)) {
        m_s.idDono = ContextoAcoes::PersonagemAtual();
        m_s.selecionada.modoDono = QStringLiteral("P");
    } else if (ContextoAcoes::Em(QStringLiteral("FrmAliados"), s.CallingFormName)) {
        m_s.idDono = ContextoAcoes::PersonagemAtual();
        m_s.selecionada.modoDono = QStringLiteral("M");
    }
    EstadoPersonagem().fichaAlterada = true;
    // The button's label decides the direction: only the exact text "Desativar" switches off, and
    // any other label switches on.
    return p.rotuloAtivar == QLatin1String("Desativar") ? Desliga(p) : Liga(p);
}

// Switches the selected action on. The order matters: dice are rolled first, then values are
// filled in and evaluated, then bonuses are added, and only the finished text is routed, stored
// and applied. A rolled attack, an own test and a difficulty return early, so the follow-ups
// further down are not reached for them.
TFim TConfirmacao::Liga(const TPainel &p)
{
    TSessao &s = Sessao();
    TAcaoSelecionada &sel = m_s.selecionada;
    const QString id = sel.ID.trimmed();
    const QString &chamador = s.CallingFormName;
    Status();

    // Counted before any early return, so rolled attacks add to the favourites as well. vPDJ picks
    // the sheet's file or the tracker's, both for counting and for saving.
    if (m_v.Contadores) {
        if (IniStore *store = m_v.Contadores(s.vPDJ); store && ContaUso(*store, id, sel.ORG) && m_v.GravaContadores)
            m_v.GravaContadores(s.vPDJ);
    }

    QString b = s.vBENEFICIOS;
    // An attack is rolled, with the owner's weapons, not kept for 999 rounds.
    if (AtaqueRolado(id, b) && m_v.Ataque) {
        // A rolled attack ends here with no active row and no benefit applied; only the board
        // status and the use count have been touched.
        if (m_s.vizinhos.EscondePainel)
            m_s.vizinhos.EscondePainel();
        m_v.Ataque();
        return TFim::Ataque;
    }
    if (id == QLatin1String("56") || id == QLatin1String("92")) {
        int pericia = 0;
        // The graduations of skill 2 come from wherever the actor is kept: the character on the
        // sheet, the creature for allies and forms, and cell 14 of the tracker's grid for the
        // rest. A missing callback counts as 0, which keeps the ordinary benefit.
        if (ContextoAcoes::Em(QStringLiteral("FrmFichas"), chamador))
            pericia = m_v.Pericia2Ficha ? m_v.Pericia2Ficha() : 0;
        else if (!ContextoAcoes::Em(QStringLiteral("FrmAliados"), chamador) && !ContextoAcoes::Em(QStringLiteral("FrmFormas"), chamador))
            pericia = Pericia2DaGrade(m_v.CelulaINI ? m_v.CelulaINI(14) : QString());
        else
            pericia = m_v.Pericia2Criatura ? m_v.Pericia2Criatura() : 0;
        b = BeneficioDefesa(id, pericia, b);
    }
    if (!b.contains(QLatin1String("<AES>")) && p.dadosVisivel && TemDados(b) && !b.contains(QLatin1String("<DAN>")) &&
        m_v.RolaDados) {
        // RolaDados takes no argument: the text is handed over in vBENEFICIOS and read back from
        // there. This comes before the evaluation because AvaliaItens leaves dice alone. Damage
        // and special attacks are excluded and keep their dice for their own steps below.
        s.vBENEFICIOS = b;
        m_v.RolaDados();
        b = s.vBENEFICIOS;
    }
    // Must precede AvaliaItens, which would otherwise meet the word "VAL" where the panel's number
    // belongs.
    b = Normaliza(b, p.valor);
    // A formula the evaluator cannot turn into a number stays as it was written.
    b = AvaliaItens(b, [this](const QString &f) {
        const QString r = Avalia(f);
        bool numero = false;
        r.trimmed().toDouble(&numero);
        return numero ? r : f;
    });
    // Added after the evaluation because Soma changes only whole numbers: a "<FOR>2+2|" still
    // unevaluated would miss its bonus.
    if (m_v.FuriaItem && m_v.FuriaItem() && sel.ACAO.contains(QStringLiteral("F\u00FAria")))
        b = FuriaMaior(b);
    s.vBENEFICIOS = b;

    if (p.titulo == QStringLiteral("A\u00E7\u00F5es do Dia a Dia")) {
        QString nome;
        if (FichaOuForma(chamador))
            nome = m_v.NomePersonagem ? m_v.NomePersonagem() : QString();
        else if (ContextoAcoes::Em(QStringLiteral("FrmAliados"), chamador))
            nome = m_v.NomeAliado ? m_v.NomeAliado() : QString();
        // Only the sheet, the forms and the allies announce a daily routine; from the tracker
        // nothing is sent or logged.
        if (FichaOuForma(chamador) || ContextoAcoes::Em(QStringLiteral("FrmAliados"), chamador)) {
            const QString texto = QStringLiteral("Rotina do Personagem:") + nome + QLatin1Char(' ') + sel.ACAO;
            if (m_s.vizinhos.EnviaCanal)
                m_s.vizinhos.EnviaCanal(QStringLiteral("E"), QStringLiteral("MST"), QString::number(ContextoAcoes::CampanhaAtual()),
                                        QStringLiteral("0"), Canal::TComando({QStringLiteral("MSG")}).AddCampo(texto).Texto());
            // The master's message keeps its own form; the turn log's line has a space after the colon.
            s.vLogTurno += QStringLiteral(" Rotina do Personagem: ") + nome + QLatin1Char(' ') + sel.ACAO;
        }
    }

    // Read from the finished text, so a duration that depended on "VAL" already has its number. It
    // is also kept in the service, as duracaoEfeito.
    const QString duracao = Duracao(b, p.rodadas, [this](const QString &f) { return Avalia(f); });
    m_s.duracaoEfeito = duracao;
    const Presets::TContexto contexto = m_v.Contexto ? m_v.Contexto() : Presets::TContexto{};

    // A special attack is rolled here, but the run goes on: its row is still stored below, where
    // Desliga will look for "<AES>", while the benefit itself is not applied. An empty fracasso
    // keeps the one already in the session.
    if (b.contains(QLatin1String("<AES>"))) {
        const Presets::TDados d = Presets::AtaqueEspecial(b, p.rotuloAcao, contexto);
        if (!d.fracasso.isEmpty())
            s.vFRACASSO = d.fracasso;
        if (m_v.rolagens.AtaqueEspecial)
            m_v.rolagens.AtaqueEspecial(d);
    }

    // Stores the active row for this action unless it is already there, and marks the origin as
    // active either way. The end is the current round plus the duration: 5 rounds begun in round 3
    // end in 8, and 999 gives 1002, which keeps the gap that marks an effect without end.
    const auto linha = [&](const QString &beneficios) {
        TLinhaAtivo l;
        l.idPer = ContextoAcoes::PersonagemAtual();
        l.idCmp = ContextoAcoes::CampanhaAtual();
        l.tipo = sel.chaveDono;
        l.idAcao = id;
        l.acao = sel.ACAO;
        l.beneficios = beneficios;
        l.rodada = QString::number(s.vRodada);
        l.rods = QString::number(s.vRodada + Uteis::InteiroOu(duracao, 0));
        l.org = sel.ORG;
        m_s.Repositorio().InsereSeAusente(l);
        AtivaOrigem();
    };

    bool aplicadoAosAlvos = false;
    switch (Rota(b)) {
    // The outcome depends on a roll that is still to come, so no row is stored and no benefit is
    // applied in this run.
    case TRota::TesteProprio: {
        const Presets::TTeste t = Presets::TesteProprio(sel.ACAO, b, contexto);
        if (m_s.vizinhos.EscondePainel)
            m_s.vizinhos.EscondePainel();
        if (m_v.rolagens.Teste)
            m_v.rolagens.Teste(t);
        return TFim::TesteProprio;
    }
    case TRota::Dificuldade: {
        // The difficulty is worked out once and written into the text before it is stored and
        // sent, so the stored row carries the figure and not the formula.
        b = Presets::FixaDificuldade(b, Presets::Dificuldade(b, contexto));
        s.vBENEFICIOS = b;
        linha(b);
        m_s.SeparaEnvia();
        if (m_s.vizinhos.EscondePainel)
            m_s.vizinhos.EscondePainel();
        return TFim::Dificuldade;
    }
    case TRota::Alvos:
        // The user's own part is applied there; the rest below must not apply it twice.
        m_s.SeparaEnvia();
        s.vBENEFICIOS = b;
        aplicadoAosAlvos = true;
        AtivaOrigem();
        break;
    case TRota::Segue: break;
    }

    // A talent with daily uses is charged only from the sheet or the forms. When the talent turns
    // out to be a form, the forms screen is opened and no use is taken here.
    if (FichaOuForma(chamador)) {
        bool ok = false;
        const int tal = TalentoDiario(b).toInt(&ok);
        if (ok && tal > 0) {
            if (m_s.vizinhos.TalentoDeForma && m_s.vizinhos.TalentoDeForma(tal)) {
                if (m_s.vizinhos.AbreFormas)
                    m_s.vizinhos.AbreFormas();
            } else if (m_s.vizinhos.BaixaTalDia) {
                m_s.vizinhos.BaixaTalDia(QString::number(tal));
            }
        }
    }
    // Appended after the evaluation, so the value goes in exactly as typed: 3 adds "<PWR>3</PWR>"
    // at the end. The stored row and the benefit applied below both carry it.
    const QString valorPoder = p.valor.isEmpty() ? QStringLiteral("0") : p.valor;
    if (Lista(sel.ORG, kPoder))
        b += QStringLiteral("<PWR>") + valorPoder + QStringLiteral("</PWR>");
    s.vBENEFICIOS = b;

    // A negative duration stores no row. Zero does, and so does a duration that is not a number,
    // since it reads as 0; such a row ends in the round it began.
    if (Uteis::InteiroOu(duracao, 0) >= 0)
        linha(b);
    const QString aparado = b.trimmed();
    // Special attacks had their roll above, and a text already sent to targets had the user's part
    // applied there; applying either here would be wrong or double. A lone "." stands for no
    // benefit.
    if (!b.contains(QLatin1String("<AES>")) && !aparado.isEmpty() && aparado != QLatin1String(".") && !aplicadoAosAlvos) {
        m_s.Beneficio(b, QStringLiteral("BC"));
        AtivaOrigem();
    }
    if (!b.contains(QLatin1String("<AES>")))
        AvisaRastreador();
    if (m_s.vizinhos.ListaDeNovo)
        m_s.vizinhos.ListaDeNovo();
    if (m_s.vizinhos.EscondePainel)
        m_s.vizinhos.EscondePainel();

    if (Lista(sel.ORG, kPoder))
        m_s.valorPoder = Uteis::InteiroOu(valorPoder, 0);
    if (Lista(sel.ORG, kSurpresa))
        m_s.ataqueSurpresa = true;
    // Rebuilt from the marked targets of this confirmation, so opponents chosen earlier do not
    // linger.
    if (Lista(sel.ORG, kOponentes)) {
        m_s.oponentes.clear();
        for (const TAlvoAcao &a : p.alvos)
            if (a.marca == QStringLiteral("\u00BB"))
                m_s.oponentes = Uteis::ListInsertSorted(a.nome, m_s.oponentes);
    }
    // Only a call from the sheet or the forms asks for the levels to be opened again. The branches
    // below that set vAbrirNiveis also clear FormReady and then start another screen or roll.
    const bool retornaNiveis = FichaOuForma(chamador);
    if (sel.ORG == QLatin1String("TAL_19")) {
        if (retornaNiveis)
            s.vAbrirNiveis = true;
        s.FormReady = false;
        if (m_v.rolagens.Expulsar)
            m_v.rolagens.Expulsar();
    }

    // At most one branch of this chain runs, and the action id is tested before the text: a
    // "<DAN>" statement in one of the numbered actions is not turned into damage here.
    if (Lista(id, kMagias)) {
        if (retornaNiveis)
            s.vAbrirNiveis = true;
        s.FormReady = false;
        if (m_s.vizinhos.AbreMagias)
            m_s.vizinhos.AbreMagias();
        if (m_s.vizinhos.EscondeAcoes)
            m_s.vizinhos.EscondeAcoes();
    } else if (id == QLatin1String("114")) {
        s.vAguardando = QStringLiteral("Iniciativa");
        if (retornaNiveis)
            s.vAbrirNiveis = true;
        s.FormReady = false;
        if (m_s.vizinhos.RolaIniciativa)
            m_s.vizinhos.RolaIniciativa();
    } else if (id == QLatin1String("123")) {
        const TOuvintes o = Ouvintes(p.alvos);
        const QString cmp = QString::number(ContextoAcoes::CampanhaAtual());
        const QString texto = Canal::TComando({QStringLiteral("MSG")}).AddCampo(p.fala).Texto();
        if (m_s.vizinhos.EnviaCanal) {
            // Each marked player gets a separate message, while the master gets one however many
            // creatures are marked. The speech goes into the turn log even when there is no
            // channel to send it.
            for (const QString &per : o.personagens)
                m_s.vizinhos.EnviaCanal(QStringLiteral("E"), QStringLiteral("PDJ"), cmp, per, texto);
            if (o.mestre)
                m_s.vizinhos.EnviaCanal(QStringLiteral("E"), QStringLiteral("MST"), cmp, QStringLiteral("0"), texto);
        }
        s.vLogTurno += QStringLiteral("\rFala em Combate: ") + p.fala;
    } else if (id == QLatin1String("236")) {
        if (m_s.vizinhos.NovoDia)
            m_s.vizinhos.NovoDia(1);
    } else if (b.contains(QLatin1String("<DAN>"))) {
        const QString entrada = TServicoAcoes::EntradaDano(b, s.vElE);
        // Damage with "DNA|" is held back in vDNA, separated by commas, so an entry "b" after "a"
        // leaves "a,b". Other damage is handed over at once.
        if (b.contains(QLatin1String("DNA|"))) {
            s.vDNA += (s.vDNA.isEmpty() ? QString() : QStringLiteral(",")) + entrada;
        } else {
            if (retornaNiveis)
                s.vAbrirNiveis = true;
            s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmAcoes"), s.CallingFormName);
            s.FormReady = false;
            if (m_s.vizinhos.AdicionaDano)
                m_s.vizinhos.AdicionaDano(entrada);
        }
    }

    // Nested switches change the selection; the panel's action is put back afterwards.
    const TAcaoSelecionada guardada = sel;
    const QString talentos = m_v.TalentosPersonagem ? m_v.TalentosPersonagem() : QString();
    if (SeguimentoMontado(chamador, s.vTPINI, talentos, id, sel.ORG)) {
        // The switch acts on the service's current selection, so that is pointed at the mount
        // while action 57 is switched on and pointed back at the character afterwards. The origin
        // is cleared so that the mount's action does not carry the rider's.
        s.OrgPDJ = QStringLiteral("Aliados");
        sel.chaveDono = s.vTPINI;
        sel.ORG.clear();
        m_s.SetaAcao(QStringLiteral("A"), QStringLiteral("57"), QString());
        s.OrgPDJ = chamador.trimmed() == QLatin1String("FrmFormas") ? QStringLiteral("Forma") : QStringLiteral("Ficha");
        sel = guardada;
        sel.chaveDono = QStringLiteral("PDJ_") + s.vID_PER;
    }
    // A benefit may switch another action on with "<STS>" and one off with "<STO>". Both run
    // without an origin, since the linked action does not come from this one's source. The
    // "<STO>56|" set by BeneficioDefesa is carried out here.
    if (b.contains(QLatin1String("<STS>"))) {
        sel.ORG.clear();
        m_s.SetaAcao(QStringLiteral("A"), Uteis::TextBetween(QStringLiteral("STS"), QStringLiteral("|"), b), QString());
    }
    if (b.contains(QLatin1String("<STO>"))) {
        sel.ORG.clear();
        m_s.SetaAcao(QStringLiteral("D"), Uteis::TextBetween(QStringLiteral("STO"), QStringLiteral("|"), b), QString());
    }
    // Everything in the selection returns to the panel's action except the owner key, which keeps
    // what the steps above left, such as the "PDJ_" key set after the mount's turn.
    const QString dono = sel.chaveDono;
    sel = guardada;
    sel.chaveDono = dono;
    return TFim::Ligou;
}

// Switches the selected action off, then settles what an item's special attack still owes: a
// charge and its secondary damage. The selection is copied at the start, since SetaAcao works on
// the shared one.
TFim TConfirmacao::Desliga(const TPainel &p)
{
    TSessao &s = Sessao();
    const TAcaoSelecionada sel = m_s.selecionada;
    bool lido = false;
    const int id = sel.ID.trimmed().toInt(&lido);
    // The row as stored: what the item charge and the secondary damage read.
    TLinhaAtivo linha;
    // Looked up before the switch-off, while the row is still stored. An id that is not a number
    // leaves the row empty, and then neither the charge nor the secondary damage applies.
    if (lido) {
        const QList<TLinhaAtivo> linhas = m_s.Repositorio().DaAcao(sel.chaveDono, id, ContextoAcoes::CampanhaAtual());
        // The first row serves for ordinary actions. The master's grants all share id 50, so they
        // are told apart by the row id, or by name when the panel has none.
        for (const TLinhaAtivo &l : linhas)
            if (id != 50 || (p.idLinha > 0 ? l.id == p.idLinha : l.acao == p.rotuloAcao)) {
                linha = l;
                break;
            }
    }
    TOpcoesSeta opcoes;
    // Name and row id go along so that SetaAcao can also tell one grant from another under the
    // same action id.
    opcoes.nome = p.rotuloAcao;
    opcoes.idLinha = p.idLinha;
    m_s.SetaAcao(QStringLiteral("D"), sel.ID, QString(), opcoes);
    const QString &b = linha.beneficios;

    if (sel.ORG.contains(QLatin1String("ITM_")) && b.contains(QLatin1String("<AES>"))) {
        const qint64 per = ContextoAcoes::PersonagemAtual();
        // The item's id is the digits of its origin key: "ITM_12" gives 12.
        const qint64 item = Uteis::DigitsOnly(sel.ORG).toLongLong();
        // A charge is spent only when the item's consumption is exactly 1; other values, and the
        // -1 for an item not found, leave it untouched.
        if (per > 0 && item > 0 && m_v.ConsumoItem && m_v.ConsumoItem(per, item) == 1 && m_v.GastaCarga)
            m_v.GastaCarga(per, item);
        if (b.contains(QStringLiteral("Secund\u00E1rio"))) {
            const Presets::TContexto contexto = m_v.Contexto ? m_v.Contexto() : Presets::TContexto{};
            const Presets::TDados d = Presets::DanoSecundario(b, linha.acao, contexto);
            // The text and the failure result are replaced together, even when the new failure
            // text is empty, so nothing from the first attack remains for the secondary roll.
            s.vBENEFICIOS = d.beneficios;
            s.vFRACASSO = d.fracasso;
            if (m_v.rolagens.AtaqueEspecial)
                m_v.rolagens.AtaqueEspecial(d);
        }
    }
    // Puts the panel's action back in case the switch-off changed the shared selection.
    m_s.selecionada = sel;
    return TFim::Desligou;
}

}
