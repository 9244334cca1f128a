/*
 * Holds the state behind the bestiary pane and turns each change in its boxes into a rebuilt
 * creature. Abre loads a creature into the shared EstadoCriatura, then CmbCriaChange fills the
 * boxes from the catalogue, lays any saved values over them and builds. Later changes mostly pass
 * through CmbDVChange to Constroi, which hands the choices to the builder and notifies mudou. The
 * handlers return at once while the session's vMontando flag is up, so a handler that calls
 * another one must first let its own Ocupado guard end.
 */
#include "PainelBestiario.h"
#include "ImagensCampanha.h"
#include "TalentosPainel.h"

#include "IBancoRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace Bestiario {

namespace {

// The three arrays run in parallel, in the same order as atributos: index 3 is the column
// INTELIGENCIA, the mode INT_MOD and the saved tag INT. Reordering one means reordering all of
// them.
const char *const kColunas[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
const char *const kModos[6] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};
const char *const kTags[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};

// The whole trimmed text must be a number: " 12 " gives 12, while "-", "0,5" and an empty text
// give padrao.
int inteiroPainel(const QString &t, int padrao = 0)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// Accepts the decimal comma of the rules data: "0,5" gives 0.5. Text that is no number gives 0.
double real(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

// A real number with the decimal comma, without a fraction when it has none.
QString numero(double v)
{
    // 3.0 is written "3" and 0.5 is written "0,5", the form that real() reads back.
    if (v == std::floor(v))
        return QString::number(qint64(v));
    return QString::number(v, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Returns the first row of a statement as column name to text. Strings are bound as text and any
// other value as a whole number. An empty record means that no row matched, which callers use as
// their "not found" test.
TRegistroCriatura linha(const QString &sql, const QVariantList &valores)
{
    Sql::Comando q = Regras::Banco().Prepara(sql);
    int i = 1;
    for (const QVariant &v : valores) {
        if (v.typeId() == QMetaType::QString)
            q.bind(i++, v.toString());
        else
            q.bind(i++, v.toLongLong());
    }
    TRegistroCriatura r;
    if (q.step())
        for (int c = 0; c < q.colunas(); ++c)
            r.insert(q.nome(c), q.texto(c));
    return r;
}

// Ability columns that are empty or hold no number count as 0, so the result can always be summed.
std::array<int, 6> colunas(const TRegistroCriatura &r)
{
    std::array<int, 6> a{};
    for (int i = 0; i < 6; ++i)
        a[i] = inteiroPainel(r.value(QString::fromLatin1(kColunas[i])));
    return a;
}

// Names of a rules statement, once each, in alphabetical order without accents.
QStringList nomesOrdenados(const QString &sql)
{
    // Each name's key is taken once: the pane fills these lists every time it opens, and
    // the catalogue's item and feat lists run to thousands of names.
    QList<QPair<QString, QString>> chaves;
    QSet<QString> vistos;
    Sql::Comando q = Regras::Banco().Prepara(sql);
    while (q.step()) {
        const QString nome = q.texto(0);
        // Only an exact repeat is dropped; two names that differ in accents or case both stay.
        if (!nome.trimmed().isEmpty() && !vistos.contains(nome)) {
            vistos.insert(nome);
            chaves.append({Uteis::StripAccents(nome).toCaseFolded(), nome});
        }
    }
    // Names with equal keys keep the order in which the statement returned them, so the list does
    // not change from one opening to the next for the same rows.
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList nomes;
    nomes.reserve(chaves.size());
    for (const auto &c : chaves)
        nomes << c.second;
    return nomes;
}

// Lowers the busy flag on every way out of a handler, also after an error.
struct Ocupado {
    // The flag is a plain on/off value and not a count: when an inner guard ends, the flag drops
    // for the outer one as well. Code that still needs it after such a call has to raise it again,
    // as EscolheTalento does.
    Ocupado() { Sessao().vMontando = true; }
    ~Ocupado() { Sessao().vMontando = false; }
};

}

// The blank first entry stands for "no class", which is why the class box is tested with indice >=
// 1. RetiraClasse also uses this list to tell the fixed entries from those added by a build.
const QStringList &ClassesDoDesenho()
{
    static const QStringList nomes{
        QString(), "Aldeão", "Combatente", "Bárbaro", "Bardo", "Clérigo", "Druida", "Feiticeiro", "Guerreiro", "Ladino",
        "Mago", "Monge", "Paladino", "Ranger", "Adepto", "Aristocrata", "Arquivista", "Bárbaro Totem do Leão",
        "Bardo Portador da Luz", "Batedor", "Bruxo", "Clérigo Portador da Luz", "Cruzado", "Duelista", "Especialista",
        "Guerreiro Psíquico", "Ladino Portador da Luz", "Ladrão Arcano", "Lâmina de Guerra", "Lâmina Maldita",
        "Lâmina Mental", "Mago da Guerra", "Mago da Guerra Eclético", "Místico", "Ninja", "Nobre", "Paladino Opcional",
        "Paladino Portador da Luz", "Plebeu", "Privilegiado", "Profeta", "Psion", "Psion Selvagem", "Ranger Opcional",
        "Ranger Selvagem", "Sábio da Espada", "Samurai", "Samurai (AO)", "Shugenja", "Sohei", "Wu Jen", "Xamã",
        "Xamã Espiritual"};
    return nomes;
}

// Lists the hit dice on offer. The creature's own dice come first, and PROG1_A and PROG2_A give
// the ends of its two advancement steps; an empty step takes the value before it, so c is the
// highest number the creature reaches.
QStringList ListaDadosVida(const TRegistroCriatura &r, bool estendida)
{
    const double a = real(r.value(QStringLiteral("QTD_DV")));
    const QString tb = r.value(QStringLiteral("PROG1_A")).trimmed();
    const double b = tb.isEmpty() ? a : real(tb);
    const QString tc = r.value(QStringLiteral("PROG2_A")).trimmed();
    const double c = tc.isEmpty() ? b : real(tc);
    QStringList l;
    if (estendida) {
        for (int i = 1; i <= 20; ++i)
            l << QString::number(i);
        // The extended list holds 1 to 20 and goes on to twice the maximum when that maximum is
        // above 10: a maximum of 12 adds 21 to 24, while 10 or less stays at 20.
        const int dobro = int(std::ceil(2 * c));
        if (c > 10)
            for (int i = 21; i <= dobro; ++i)
                l << QString::number(i);
        return l;
    }
    l << numero(a);
    if (a < c) {
        // The own value is already in the list, so counting starts at the next whole number. Dice
        // of 4 and a maximum of 6 give 4, 5, 6; dice of 0,5 and a maximum of 2 give 0,5, 1, 2.
        const int de = a == std::floor(a) ? int(a) + 1 : int(std::ceil(a));
        for (int i = de; i <= int(std::ceil(c)); ++i)
            l << QString::number(i);
    }
    return l;
}

// Turns a class's priority text into scores: the character at position i ranks ability i, and rank
// 1 gets 15. "213456" with an adjustment of +2 on the first ability gives 16, 15, 13, 12, 10, 8.
// With padraoSemDigitos, a text without digits returns the fixed row as it stands, with no
// adjustments added.
std::array<int, 6> AtributosPorPrioridade(const QString &prioridade, const std::array<int, 6> &ajustes, bool padraoSemDigitos)
{
    // Index 0 is the value for a missing or foreign character, so that such an ability holds just
    // its adjustment.
    static const int porDigito[7] = {0, 15, 14, 13, 12, 10, 8};
    std::array<int, 6> v{};
    if (padraoSemDigitos && Uteis::DigitsOnly(prioridade).isEmpty())
        return {15, 14, 13, 12, 10, 8};
    for (int i = 0; i < 6; ++i) {
        // A text shorter than six characters is not read past its end; the remaining abilities
        // take rank 0.
        const QChar ch = i < prioridade.size() ? prioridade.at(i) : QChar();
        const int d = ch >= QLatin1Char('1') && ch <= QLatin1Char('6') ? ch.digitValue() : 0;
        v[i] = porDigito[d] + ajustes[i];
    }
    return v;
}

// Spends faltam points on the scores. The first pass rounds odd scores up to even among the three
// highest ranks, and whatever is left goes to the top score. From 15, 14, 13, 12, 10, 8 with 3
// points: 15 becomes 16, 13 becomes 14, and the last point makes the 16 a 17.
std::array<int, 6> DistribuiAumentos(std::array<int, 6> v, int faltam)
{
    // Ranks once, before any increase: how many scores are at or below each one.
    std::array<int, 6> posto{};
    // Equal scores share the higher rank: two scores of 15 at the top both get 6, and then no
    // score has rank 5.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (v[j] <= v[i])
                ++posto[i];
    // The ranks stay as first counted although the scores change, so a raised score does not move
    // ahead of another in the middle of the pass.
    for (int p = 6; p >= 4 && faltam > 0; --p)
        for (int i = 0; i < 6 && faltam > 0; ++i)
            if (posto[i] == p && v[i] % 2 != 0) {
                ++v[i];
                --faltam;
            }
    // The highest score is at or above all six, itself included, so it ranks 6. That gives the
    // loop below a score to raise in each round, and it ends when the points run out.
    bool algum = false;
    for (int i = 0; i < 6; ++i)
        algum = algum || posto[i] == 6;
    while (faltam > 0 && algum)
        for (int i = 0; i < 6 && faltam > 0; ++i)
            if (posto[i] == 6) {
                ++v[i];
                --faltam;
            }
    return v;
}

// Finds the size written after an opening bracket in a title; a size word elsewhere in the title
// does not count. "Colossal+" is tried before "Colossal" because the shorter text also matches a
// title that holds the longer one. No match gives nullopt, and the caller then leaves the size
// alone.
std::optional<QString> TamanhoDoTitulo(const QString &titulo)
{
    for (const char *t : {"Colossal+", "Colossal", "Imenso", "Enorme", "Grande", "Médio", "Pequeno", "Miúdo", "Diminuto",
                          "Minúsculo"})
        if (titulo.contains(QLatin1Char('(') + QString::fromUtf8(t)))
            return QString::fromUtf8(t);
    return std::nullopt;
}

// Fills the lists that stay the same from creature to creature. Many of them keep an entry for
// "nothing chosen" at index 0, which the rest of the class skips by testing for indice >= 1.
TPainelBestiario::TPainelBestiario(IPaginaCriatura &pagina, TFontesPainel fontes)
    : m_fontes(std::move(fontes)), m_passos(*this), m_monta(*this, pagina, &m_passos)
{
    CmbTend1.itens = {QStringLiteral("Leal"), QStringLiteral("Neutro"), QStringLiteral("Caótico")};
    CmbTend2.itens = {QStringLiteral("Bom"), QStringLiteral("Neutro"), QStringLiteral("Mau")};
    // Smallest to largest: DefineModelos passes the position in this list on as the creature's
    // size, so the order carries meaning.
    for (const char *t : {"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio", "Grande", "Enorme", "Imenso", "Colossal",
                          "Colossal+"})
        CmbTamanho.itens << QString::fromUtf8(t);
    for (int i = 1; i <= 20; ++i)
        CmbNV.itens << QString::number(i);
    CmbNV.indice = 0;
    // A class name without a row would build without a class: only the ones the rules
    // database holds are offered.
    CmbCLA.itens << QString();
    // The blank entry is already in the box, so the check starts at the second name.
    for (const QString &nome : ClassesDoDesenho().mid(1))
        if (!linha(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = ?"), {nome}).isEmpty())
            CmbCLA.itens << nome;
    // The template catalogue is read once and kept; DefineModelos filters this copy each time
    // instead of querying again.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID, MODELO, TIPO_APLICA FROM modelo WHERE ID > 0 order by MODELO"));
    while (q.step())
        m_modelos.append(Regras::TModeloCatalogo{q.texto(0), q.texto(1), q.texto(2)});
    CmbMod.itens = CmbMod2.itens = QStringList{QString()};
    // Rows are indexed by skill id, and the rules statements here read ids 1 to 54. TabelaPericias
    // shows what the columns hold.
    pericias = QVector<QStringList>(60, QStringList(10));
    CmbARM1.itens = CmbARM2.itens = ArmasDoPainel();
    // "OP" comes first and the plain bonuses follow; the same texts are produced by
    // ArmaduraDaCriatura and SlotsDaCriatura, and a text that differs would not be found in the
    // box.
    CmbARDB.itens = CmbESCB.itens = QStringList{QStringLiteral("OP"), QStringLiteral("+1"), QStringLiteral("+2"),
                                                QStringLiteral("+3"), QStringLiteral("+4"), QStringLiteral("+5")};
    // An epic weapon goes past +5 (the gloom's +10 dagger, the hoary hunter's +6 longsword).
    CmbARM1B.itens = CmbARM2B.itens = CmbARDB.itens + QStringList{QStringLiteral("+6"), QStringLiteral("+7"), QStringLiteral("+8"),
                                                                  QStringLiteral("+9"), QStringLiteral("+10")};
    CmbARD.itens = ArmadurasDoPainel();
    CmbESC.itens = EscudosDoPainel();
    CmbPRC.itens = PericiasDoPainel();
    CmbTAL.itens = QStringList{QStringLiteral("Escolha")} + nomesOrdenados(QStringLiteral("SELECT TALENTO FROM talento WHERE ID > 0"));
}


// "Nenhuma" is put in after sorting so that it stays at index 0 whatever the other names are.
QStringList ArmasDoPainel()
{
    QStringList armas = nomesOrdenados(QStringLiteral("SELECT ITEM FROM item WHERE CLASSIFICACAO = 'Arma'"));
    armas.prepend(QStringLiteral("Nenhuma"));
    return armas;
}

QStringList ArmadurasDoPainel()
{
    // The blank before the percent sign asks for a further word after "Armadura", so the bare word
    // alone does not match.
    QStringList l = nomesOrdenados(QStringLiteral("SELECT ITEM FROM item WHERE CLASSIFICACAO LIKE 'Armadura %'"));
    l.prepend(QStringLiteral("Nenhum"));
    return l;
}

QStringList EscudosDoPainel()
{
    QStringList l = nomesOrdenados(QStringLiteral("SELECT ITEM FROM item WHERE CLASSIFICACAO = 'Escudo'"));
    l.prepend(QStringLiteral("Nenhum"));
    return l;
}

QStringList PericiasDoPainel()
{
    // The id range is the one TabelaPericias loads, so each skill offered here has a row in the
    // table.
    return nomesOrdenados(QStringLiteral("SELECT PERICIA FROM pericias WHERE ID BETWEEN 1 AND 54"));
}

// Serves both armour and shield, depending on the list passed in. The creature's items are walked
// in ID order and the first one found in that list wins. When none is found, both texts are empty.
std::pair<QString, QString> ArmaduraDaCriatura(qint64 criatura, const QStringList &armaduras)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
        "SELECT i.ITEM, m.BONUS FROM monstro_item m JOIN item i ON i.ID = m.ID_ITEM WHERE m.ID_MON = ? ORDER BY m.ID"));
    q.bind(1, criatura);
    while (q.step()) {
        const int indice = int(armaduras.indexOf(q.texto(0)));
        // Index -1 is an item of another kind and index 0 is "Nenhum"; neither is armour.
        if (indice < 1)
            continue;
        // The list's enhancements are "+1" .. "+5": a stored 1 is "+1".
        const int bonus = inteiroPainel(q.texto(1));
        // A stored 3 gives "+3"; 0, 6 or a text without a number gives no enhancement.
        return {q.texto(0), bonus >= 1 && bonus <= 5 ? QStringLiteral("+%1").arg(bonus) : QString()};
    }
    return {};
}

// Picks the first two manufactured weapons from the creature's attacks for the two weapon boxes.
// The array must have room for two entries, and both are reset first, so an unused slot comes back
// in its default state.
void SlotsDaCriatura(qint64 criatura, TSlotArma encaixes[2], const QStringList &armas)
{
    encaixes[0] = encaixes[1] = TSlotArma();
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT a.ID_ARM, a.MAGICO, a.BONUS, i.ITEM, i.TAMANHO FROM monstro_atq a LEFT JOIN item i ON i.ID = a.ID_ARM "
                       "WHERE a.ID_MON = ? ORDER BY a.ORD"));
    q.bind(1, criatura);
    int numero = 0;
    int ocupados = 0;
    while (q.step() && ocupados < 2) {
        // Counts skipped rows too, because linha is the position among all the attack rows. With
        // sword, sword, a natural bite and dagger, the slots get rows 1 and 4.
        ++numero;
        const QString nome = q.texto(3);
        // Natural attacks and rows without an item take no slot, and a second row of the weapon
        // already in the first slot is not counted as the other weapon.
        if (q.texto(4) == QLatin1String("Natural") || nome.isEmpty() || (ocupados == 1 && nome == encaixes[0].arma))
            continue;
        TSlotArma &s = encaixes[ocupados++];
        // A weapon that is not on the list still uses up its slot, with index -1 and an empty
        // name.
        s.indice = int(armas.indexOf(nome));
        s.arma = s.indice >= 0 ? nome : QString();
        s.linha = numero;
        const QString magico = q.texto(1);
        // Digits in MAGICO win: "2" becomes "+2". Failing that, "OP" there or "Obra" in the BONUS
        // text gives "OP", and otherwise the enhancement is empty.
        s.melhoria = !Uteis::DigitsOnly(magico).isEmpty() ? QLatin1Char('+') + Uteis::DigitsOnly(magico)
                     : magico.trimmed() == QLatin1String("OP") || q.texto(2).contains(QStringLiteral("Obra")) ? QStringLiteral("OP")
                                                                   : QString();
    }
}

// Any slot other than 1 means the second weapon. The attack row comes from tagArm1 or tagArm2,
// where -1 says that the weapon belongs to no catalogue row.
TSlotArma TPainelBestiario::Arma(int slot)
{
    const TCaixa &arma = slot == 1 ? CmbARM1 : CmbARM2;
    const TCaixa &melhoria = slot == 1 ? CmbARM1B : CmbARM2B;
    return {arma.indice, arma.Texto(), slot == 1 ? tagArm1 : tagArm2, melhoria.Texto()};
}

// Fills the skill table in two layers: first name, key ability and SEM_GRAD from the rules, then
// the creature's own values over them. Column 0 is the id, 1 the name, 2 the type, 3 the ranks, 4
// the key ability, 6 the bonus and 8 SEM_GRAD. Cells that neither layer writes keep their content,
// so Abre renews the table beforehand.
void TabelaPericias(QVector<QStringList> &pericias, qint64 criatura, bool catalogo)
{
    // Rows are brought up to ten cells because the code below writes them by index.
    for (QStringList &l : pericias)
        while (l.size() < 10)
            l << QString();
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT ID, PERICIA, ATRIBUTO, SEM_GRAD FROM pericias WHERE ID BETWEEN 1 AND 54 ORDER BY PERICIA"));
    while (q.step()) {
        const int id = q.texto(0).toInt();
        if (id < 1 || id >= pericias.size())
            continue;
        QStringList &l = pericias[id];
        l[0] = q.texto(0);
        l[1] = q.texto(1);
        l[4] = q.texto(2);
        l[8] = q.texto(3);
    }
    // monstro_prc is keyed by catalogue creature, so the caller passes false for one from the
    // "comum" bank.
    if (catalogo)
        for (const TRegistroCriatura &p :
             Criaturas::LinhasCriatura(QStringLiteral("SELECT ID_PRC, TIPO, BONUS, GRADUACAO, MODIFICADOR FROM monstro_prc "
                                                      "WHERE ID_MON = ?"),
                                       {qint64(criatura)})) {
            const int id = inteiroPainel(p.value(QStringLiteral("ID_PRC")));
            if (id < 1 || id >= pericias.size())
                continue;
            QStringList &l = pericias[id];
            l[0] = QString::number(id);
            l[2] = p.value(QStringLiteral("TIPO"));
            l[3] = p.value(QStringLiteral("GRADUACAO"));
            l[6] = p.value(QStringLiteral("BONUS"));
            // Only an ability's name replaces the key ability (the rules data holds numbers here).
            const QString modificador = p.value(QStringLiteral("MODIFICADOR")).trimmed().toUpper();
            for (const char *col : kColunas)
                if (modificador == QLatin1String(col))
                    l[4] = modificador;
        }
}

// Opens a creature from the catalogue or, when b is "comum" in any case, through the criaturaComum
// callback. It first resets what the previous creature left behind, then selects the new one and
// runs CmbCriaChange. Returns false when there is no record.
bool TPainelBestiario::Abre(const QString &b, qint64 id, const QString &numero, const QString &secao)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.GridClick");
    Uteis::TraceProc();
    const bool comum = b.compare(QLatin1String("comum"), Qt::CaseInsensitive) == 0;
    const TRegistroCriatura r = comum ? (m_fontes.criaturaComum ? m_fontes.criaturaComum(id) : TRegistroCriatura())
                                      : linha(QStringLiteral("SELECT * FROM monstro WHERE ID = ?"), {id});
    // Leaving here, before the first reset, keeps the creature now on the pane intact.
    if (r.isEmpty())
        return false;
    {
        // The guard's block ends before CmbCriaChange is called further down; with the flag still
        // up that call would return at once and the pane would stay empty.
        Ocupado o;
        for (TCaixa *c : {&CmbMod, &CmbMod2, &CmbTamanho})
            c->indice = -1;
        tamanhoTag = 0;
        CmbNV.indice = 0;
        EdtNome.clear();
        for (QString &a : atributos)
            a.clear();
        RbNmFem = false;
        ChkRegra = false;
        layTamanho = false;
        CmbOrg.indice = -1;
        for (TCaixa *c : {&CmbARM1, &CmbARM1B, &CmbARM2, &CmbARM2B, &CmbARD, &CmbARDB, &CmbESC, &CmbESCB, &CmbPRC})
            c->indice = -1;
        // -1 means that the weapon has no attack row, since rows are counted from 1.
        tagArm1 = tagArm2 = -1;
        EdtGrd.clear();
        LbPrcRac.clear();
        for (TCaixa *c : {&CmbNTal, &CmbTAL, &CmbTalTp})
            c->indice = -1;
        CmbTalTp.itens.clear();
        EdtTal.clear();
        EdtTalTp.clear();
        promptTal.clear();
        cmbTalVisivel = true;
        cmbTalTpVisivel = false;
        pericias = QVector<QStringList>(60, QStringList(10));
        LbSig.clear();
        // Preparada starts from this record, so one left over would carry values of the previous
        // creature into the next save.
        m_salvo = TCriaturaPreparada();
        PNome = false;
        filtroNome = TFiltroNome();
        // A race that is not in the list gives -1, which the name filter reads as "no race".
        filtroNome.raca = int(RacasDosNomes().indexOf(r.value(QStringLiteral("RACIAL")).trimmed()));
        banco = comum ? QStringLiteral("comum") : QStringLiteral("dados");
        // A troop section takes precedence over a number: with both given, numeroPreparada stays
        // empty and Restaura reads the troop's section.
        secaoTropa = secao.contains(QStringLiteral("Tropa_")) ? secao : QString();
        numeroPreparada = secaoTropa.isEmpty() ? numero : QString();
        TEstadoCriatura &e = EstadoCriatura();
        e.banco = banco;
        e.registro = r;
        // Seventy slots of four cells: feat id, name, sub-option and the mark copied from the
        // built slot. EscolheTalento lengthens the list if a slot lies beyond it.
        e.talentosEscolhidos = QVector<QStringList>(70, QStringList(4));
        CmbCria.itens = {r.value(QStringLiteral("MONSTRO"))};
        CmbCria.indice = -1;
    }
    // Selected only now, because CmbCriaChange does nothing without a selected creature.
    CmbCria.indice = 0;
    CmbCriaChange();
    return true;
}

// Runs the whole opening sequence: the catalogue's values, the saved ones over them, the template
// lists, then the build. It needs the record that Abre has placed in EstadoCriatura.
void TPainelBestiario::CmbCriaChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada())
        return;
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.CmbCriaChange");
    Uteis::TraceProc();
    {
        Ocupado o;
        RbNmFem = false;
        TEstadoCriatura &e = EstadoCriatura();
        // "Nenhum" empties the shared records and stops before the build.
        if (CmbCria.Texto() == QLatin1String("Nenhum")) {
            e.registro.clear();
            e.registroModelo1.clear();
            e.registroClasse.clear();
            e.registroTipo.clear();
            return;
        }
        // Carrega must come first, since it overwrites the boxes that Restaura then fills with
        // saved choices.
        Carrega();
        Restaura();
        // Carrega set the template lists while no template was chosen; with one restored, the
        // second list has to be worked out again from it.
        if (CmbMod.indice >= 1)
            DefineModelos();
    }
    // Outside the block above, so the busy flag is already down when the build starts.
    Constroi();
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.CmbCriaChange_End");
    Uteis::TraceProc();
}

// What opening a creature puts in the boxes: its dice, type, scores, class, alignment.
void TPainelBestiario::Carrega()
{
    TEstadoCriatura &e = EstadoCriatura();
    const TRegistroCriatura &r = e.registro;
    auto v = [&](const char *col) { return r.value(QString::fromLatin1(col)); };

    CmbDV.itens = ListaDadosVida(r, false);
    const double a = real(v("QTD_DV"));
    const QString tb = v("PROG1_A").trimmed(), tc = v("PROG2_A").trimmed();
    // The last value of the advancement, chosen as in ListaDadosVida: PROG2_A, else PROG1_A, else
    // the creature's own dice. When own and last dice add up to 0 the box is inactive and
    // unselected, and Constroi passes "0".
    const double ultimo = tc.isEmpty() ? (tb.isEmpty() ? a : real(tb)) : real(tc);
    cmbDvAtivo = a + ultimo > 0;
    CmbDV.indice = cmbDvAtivo ? 0 : -1;

    // Cleared before the lookup below, so a creature without a class does not inherit the one
    // opened before it.
    e.registroClasse.clear();
    e.idClasse.clear();
    e.registroTipo = linha(QStringLiteral("SELECT ID, NOME, BBA, PRC, DESCRICAO, ARM_LEV, ND_DV FROM tipo WHERE NOME = ?"),
                           {v("TIPO")});
    // This copy outlives the shared record: Constroi puts it back before each build, and
    // DefineModelos takes the type id from it.
    m_tipo = e.registroTipo;
    const bool porClasse = v("PROG_CLAS").trimmed() == QLatin1String("1");
    layArd = e.registroTipo.value(QStringLiteral("ARM_LEV")).toUpper() == QLatin1String("SIM");
    layCla = porClasse;
    btnAdds = porClasse || !v("ORG").isEmpty();
    if (!porClasse)
        CmbCLA.indice = -1;

    for (int i = 0; i < 6; ++i) {
        const QString modo = v(kModos[i]);
        // The mode "N" shows "-", any other mode leaves the score blank, and no mode at all shows
        // the number in the ability's column.
        atributos[i] = modo == QLatin1String("N") ? QStringLiteral("-") : !modo.isEmpty() ? QString() : v(kColunas[i]);
    }

    if (!v("ID_CLA").trimmed().isEmpty()) {
        e.registroClasse = linha(QStringLiteral("SELECT ATRIBUTOS, BBA, CLASSE, DV, FORT, ID, ID_FON, INICIAL, PAGINA, "
                                                "PRC_NIV, REFL, VONT FROM classe WHERE ID = ?"),
                                 {qint64(inteiroPainel(v("ID_CLA")))});
        CmbCLA.Seleciona(e.registroClasse.value(QStringLiteral("CLASSE")));
        // A level without any digits leaves the level box unselected instead of keeping the first
        // level.
        if (!Uteis::DigitsOnly(v("NIV_CLA")).isEmpty())
            CmbNV.Seleciona(v("NIV_CLA").trimmed());
        else
            CmbNV.indice = -1;
        // A humanoid with a class starts with no hit dice of its own selected, so Constroi passes
        // "0" for them.
        if (v("TIPO") == QStringLiteral("Humanoide"))
            CmbDV.indice = -1;
    } else {
        CmbCLA.indice = -1;
    }

    // When a creature advances by class, a total below 30 means that its columns hold adjustments
    // and not full scores: +2 and -2 add up to 0, while six scores of 10 add up to 60. The
    // adjustments are then laid over the scores of a priority row.
    const std::array<int, 6> ajustes = colunas(r);
    int soma = 0;
    for (int x : ajustes)
        soma += x;
    if (porClasse && soma < 30) {
        QString prioridade;
        if (CmbCLA.indice >= 1)
            prioridade = e.registroClasse.value(QStringLiteral("ATRIBUTOS"));
        else {
            // Without a chosen class, the priority is that of the class named by ID_CLAFAV1 in the
            // race's row. If either lookup finds nothing the text stays empty, and the true
            // argument below brings in the fixed row.
            const TRegistroCriatura raca = linha(QStringLiteral("SELECT ID_CLAFAV1 FROM raca WHERE ID_MON = ?"),
                                                 {qint64(inteiroPainel(v("ID")))});
            prioridade = linha(QStringLiteral("SELECT ATRIBUTOS FROM classe WHERE ID = ?"),
                               {qint64(inteiroPainel(raca.value(QStringLiteral("ID_CLAFAV1"))))})
                             .value(QStringLiteral("ATRIBUTOS"));
        }
        const std::array<int, 6> pontos = AtributosPorPrioridade(prioridade, ajustes, true);
        for (int i = 0; i < 6; ++i)
            atributos[i] = QString::number(pontos[i]);
    }

    // Organisations of a group: a blank entry (a single creature), then each part of ORG
    // up to its "(".
    CmbOrg.itens = QStringList{QString()};
    // "Par; Bando (5-8); Bando (9-16)" gives "Par" and "Bando": the second "Bando" is already
    // listed and is left out.
    for (const QString &parte : v("ORG").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nome = parte.section(QLatin1Char('('), 0, 0).trimmed();
        if (!nome.isEmpty() && !CmbOrg.itens.contains(nome))
            CmbOrg.itens << nome;
    }
    CmbOrg.indice = -1;

    TabelaPericias(pericias, inteiroPainel(v("ID")), banco != QLatin1String("comum"));
    // A mindless creature without class advancement has no skills or feats to choose.
    layPrc = layTal = inteiroPainel(v("INTELIGENCIA")) != 0 || porClasse;
    CmbPRC.indice = -1;
    EdtGrd.clear();
    LbPrcRac.clear();

    // The weapon slots from the creature's own attack rows.
    for (TCaixa *c : {&CmbARM1, &CmbARM1B, &CmbARM2, &CmbARM2B})
        c->indice = -1;
    tagArm1 = tagArm2 = -1;
    // The attack rows are keyed by catalogue creature, so one from "comum" keeps empty weapon
    // slots.
    if (banco != QLatin1String("comum")) {
        TSlotArma encaixes[2];
        SlotsDaCriatura(inteiroPainel(v("ID")), encaixes, CmbARM1.itens);
        CmbARM1.indice = encaixes[0].indice;
        CmbARM2.indice = encaixes[1].indice;
        // The row is kept only for a weapon that the box can show; otherwise the tag stays at -1,
        // in step with the box.
        if (encaixes[0].indice >= 0)
            tagArm1 = encaixes[0].linha;
        if (encaixes[1].indice >= 0)
            tagArm2 = encaixes[1].linha;
        CmbARM1B.Seleciona(encaixes[0].melhoria);
        CmbARM2B.Seleciona(encaixes[1].melhoria);
    }
    // Armour and shield: "Nenhum", or the first armour (shield) the creature lists; the builder
    // counts the boxes in place of the listed ones.
    CmbARD.indice = CmbESC.indice = 0;
    CmbARDB.indice = CmbESCB.indice = -1;
    if (banco != QLatin1String("comum"))
        for (auto [caixa, melhoria] : {std::pair{&CmbARD, &CmbARDB}, std::pair{&CmbESC, &CmbESCB}}) {
            const auto [nome, bonus] = ArmaduraDaCriatura(inteiroPainel(v("ID")), caixa->itens);
            if (!nome.isEmpty()) {
                caixa->Seleciona(nome);
                melhoria->Seleciona(bonus);
            }
        }

    // Set before DefineModelos, which reads both alignment boxes when it decides which templates
    // apply.
    CmbTend1.Seleciona(v("TENDENCIA1"));
    CmbTend2.Seleciona(v("TENDENCIA2"));
    CmbCria.indice = 0;
    DefineModelos();

    // The saved summary holds a <PVMAX> mark when maximum hit points were chosen; it is looked up
    // only inside a campaign and with a source for saved values.
    if (m_fontes.campanha && m_fontes.campanha() > 0 && m_fontes.ini)
        ChkPV = m_fontes.ini(QStringLiteral("Criaturas"), QStringLiteral("RSM_") + numeroPreparada)
                    .contains(QStringLiteral("<PVMAX>"));
}

// A prepared creature or a troop member comes back as it was saved.
void TPainelBestiario::Restaura()
{
    // Any digit in the number or in the section name marks a saved creature. When both hold one,
    // the prepared creature is read.
    const bool preparada = !Uteis::DigitsOnly(numeroPreparada).isEmpty();
    const bool tropa = !Uteis::DigitsOnly(secaoTropa).isEmpty();
    if ((!preparada && !tropa) || !m_fontes.ini)
        return;
    TEstadoCriatura &e = EstadoCriatura();
    const QString s = preparada ? m_fontes.ini(QStringLiteral("Criaturas"), QStringLiteral("MON_") + numeroPreparada)
                                : m_fontes.ini(secaoTropa, QStringLiteral("Monstro"));
    auto tag = [&](const char *t) { return Uteis::GetTag(s, QLatin1String(t)); };
    // The whole saved record is kept, because Preparada starts from it and replaces just the
    // fields the pane knows.
    m_salvo = LeMON(s);
    CmbDV.Seleciona(tag("DV"));
    // The class row is loaded only if the box accepts the name, so box and record cannot name
    // different classes.
    if (!tag("CLA").isEmpty() && CmbCLA.Seleciona(tag("CLA")))
        e.registroClasse = linha(QStringLiteral("SELECT ATRIBUTOS, BBA, CLASSE, DV, FORT, ID, ID_FON, INICIAL, PAGINA, "
                                                "PRC_NIV, REFL, VONT FROM classe WHERE CLASSE = ?"),
                                 {tag("CLA")});
    EdtNome = tag("NOME");
    // Scores are taken from the save even when a tag is empty, unlike the equipment below.
    for (int i = 0; i < 6; ++i)
        atributos[i] = tag(kTags[i]);
    RbNmFem = tag("SX") == QLatin1String("F");
    // The save holds the template's id while the box lists names, so the id is translated first. A
    // blank tag leaves the box as it is.
    auto modelo = [&](const char *t, TCaixa &caixa) {
        const QString id = tag(t);
        if (id.trimmed().isEmpty())
            return;
        const TRegistroCriatura m = linha(QStringLiteral("SELECT MODELO FROM modelo WHERE ID = ?"), {qint64(inteiroPainel(id))});
        caixa.Seleciona(m.value(QStringLiteral("MODELO")));
    };
    modelo("MOD", CmbMod);
    modelo("MOD2", CmbMod2);
    if (!tag("NV").trimmed().isEmpty())
        CmbNV.Seleciona(tag("NV"));
    if (!tag("ORG").trimmed().isEmpty())
        CmbOrg.Seleciona(tag("ORG"));
    const std::pair<const char *, TCaixa *> armas[] = {{"ARD", &CmbARD},   {"BARD", &CmbARDB},   {"ESC", &CmbESC},
                                                       {"BESC", &CmbESCB}, {"ARM1", &CmbARM1},   {"BARM1", &CmbARM1B},
                                                       {"ARM2", &CmbARM2}, {"BARM2", &CmbARM2B}};
    // A blank tag keeps the equipment that Carrega chose from the catalogue.
    for (const auto &[t, caixa] : armas)
        if (!tag(t).trimmed().isEmpty())
            caixa->Seleciona(tag(t));
    // A size in the saved title counts as chosen by hand, and tamanhoTag 1 marks it the way
    // CmbTamanhoExit does.
    if (const auto t = TamanhoDoTitulo(tag("TIT"))) {
        CmbTamanho.Seleciona(*t);
        tamanhoTag = 1;
    }
    const QString prc = preparada ? m_fontes.ini(QStringLiteral("Criaturas"), QStringLiteral("PRC_") + numeroPreparada)
                                  : m_fontes.ini(secaoTropa, QStringLiteral("Pericias"));
    const QVector<QStringList> salvas = LePRC(prc, int(pericias.size()));
    // Only rows with an id in cell 0 were saved. Of those, id, type, ranks and bonus are taken
    // over; name and key ability stay as the rules table gave them.
    for (int i = 0; i <= 54 && i < salvas.size(); ++i)
        if (!salvas.at(i).value(0).isEmpty()) {
            for (int c : {0, 2, 3, 6})
                pericias[i][c] = salvas.at(i).value(c);
            // Ranks are a whole number; a stored text that is none restores no ranks.
            bool ok = false;
            // "4" is restored as 4 ranks; "4,5" or "-1" leaves the ranks empty. This replaces the
            // raw text copied just above.
            const int graduacao = salvas.at(i).value(3).trimmed().toInt(&ok);
            pericias[i][3] = ok && graduacao >= 0 ? QString::number(graduacao) : QString();
        }
    const QString tal = preparada ? m_fontes.ini(QStringLiteral("Criaturas"), QStringLiteral("TAL_") + numeroPreparada)
                                  : m_fontes.ini(secaoTropa, QStringLiteral("Talentos"));
    const QVector<QStringList> talentos = LeTAL(tal, int(e.talentosEscolhidos.size()));
    // A stored feat id is a whole number or "#" (a name not in the rules): anything else is dropped.
    for (int i = 0; i < talentos.size(); ++i) {
        const QString id = talentos.at(i).value(0).trimmed();
        bool ok = false;
        const qint64 n = id.toLongLong(&ok);
        if (id == QLatin1String("#") || (ok && n > 0)) {
            e.talentosEscolhidos[i] = talentos.at(i);
            // The number is written back in its plain form, so "012" becomes "12"; a "#" is kept
            // as it is, next to its name in cell 1.
            e.talentosEscolhidos[i][0] = ok ? QString::number(n) : id;
        }
    }
    // The alignment of a prepared creature is saved in its summary as two words: "Leal/Bom"
    // selects "Leal" and "Bom". Without a slash the catalogue's alignment stays.
    if (preparada) {
        const QString ten = Uteis::GetTag(m_fontes.ini(QStringLiteral("Criaturas"), QStringLiteral("RSM_") + numeroPreparada),
                                          QLatin1String("TEN"));
        const qsizetype barra = ten.indexOf(QLatin1Char('/'));
        if (barra >= 0) {
            CmbTend1.Seleciona(ten.left(barra));
            CmbTend2.Seleciona(ten.mid(barra + 1, 10));
        }
    }
}

// Gathers the choices into the builder's arguments, builds and then notifies mudou if a listener
// is set. It has no checks of its own: the handlers make sure that a creature is selected.
void TPainelBestiario::Constroi()
{
    // Each build starts from the creature's own type, whatever an earlier build left in the shared
    // record.
    EstadoCriatura().registroTipo = m_tipo;
    TArgumentosCriatura a;
    // No selected dice means "0", as for a humanoid whose class alone counts.
    a.qtdDv = CmbDV.Selecionada() ? CmbDV.Texto() : QStringLiteral("0");
    a.modelo = CmbMod.indice >= 1 ? CmbMod.Texto() : QString();
    for (int i = 0; i < 6; ++i)
        a.atributos[i] = atributos[i];
    // "Nenhum" is no armour.
    a.armadura = CmbARD.indice >= 1 ? CmbARD.Texto() : QString();
    a.bonus = CmbARDB.Texto();
    m_monta.MontaMON(a);
    if (mudou)
        mudou();
}

// The common way to a rebuild: the handlers for templates, class, ranks, rules and names end here.
// It cleans the name, adds the score increases that extra hit dice bring, builds, and refreshes
// the name's meaning.
void TPainelBestiario::CmbDVChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada())
        return;
    EdtNome = Uteis::StripQuotesCommas(EdtNome);
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.CmbDVChange");
    Uteis::TraceProc();
    Ocupado o;
    const TEstadoCriatura &e = EstadoCriatura();
    // Every four hit dice above the creature's own raise one score, unless a template
    // already reworked them.
    const int escolhidos = CmbDV.Selecionada() ? inteiroPainel(CmbDV.Texto(), 1) : 0;
    // Both sides are divided by 4 before subtracting: from 4 dice to 12 gives 3 - 1 = 2 increases,
    // and from 3 to 4 gives 1 - 0 = 1.
    const int pontos = escolhidos / 4 - inteiroPainel(e.registro.value(QStringLiteral("QTD_DV"))) / 4;
    if (Uteis::DigitsOnly(e.idModelo1).isEmpty() && CmbMod.indice < 1 && pontos > 0) {
        // Compares the total with what it ought to be, so that repeated calls do not add the same
        // increases again. Own scores adding up to 60 and 2 increases expect 62: a present total
        // of 60 gets 2 points, and the next call finds 62 and adds none.
        int esperado = pontos;
        for (int x : colunas(e.registro))
            esperado += x;
        std::array<int, 6> atual{};
        int soma = 0;
        for (int i = 0; i < 6; ++i)
            soma += atual[i] = inteiroPainel(atributos[i]);
        if (soma < esperado) {
            const std::array<int, 6> novos = DistribuiAumentos(atual, esperado - soma);
            for (int i = 0; i < 6; ++i)
                atributos[i] = QString::number(novos[i]);
        }
    }
    Constroi();
    // The meaning follows the name; a name cleared keeps the last one shown.
    if (!EdtNome.trimmed().isEmpty())
        LbSig = SignificadoNome(EdtNome);
    // Constroi has already notified once, but before the meaning was set; this second call lets
    // the listener pick it up.
    if (mudou)
        mudou();
}

void TPainelBestiario::EdtIntChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada())
        return;
    // The templates on offer depend on the scores, so the lists are worked out before the rebuild.
    DefineModelos();
    CmbDVChange();
}

// Applies the first template's alignment, rebuilds, and then works out the second list again,
// since it depends on the first choice.
void TPainelBestiario::CmbModChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando)
        return;
    {
        Ocupado o;
        auto tendencias = [&](const TCaixa &caixa) {
            const TRegistroCriatura m = linha(QStringLiteral("SELECT TENDENCIA1, TENDENCIA2 FROM modelo WHERE MODELO = ?"),
                                              {caixa.Texto()});
            if (!m.value(QStringLiteral("TENDENCIA1")).isEmpty())
                CmbTend1.Seleciona(m.value(QStringLiteral("TENDENCIA1")));
            if (!m.value(QStringLiteral("TENDENCIA2")).isEmpty())
                CmbTend2.Seleciona(m.value(QStringLiteral("TENDENCIA2")));
        };
        // The second template is applied last, so where both name an alignment the second one's
        // stands. An empty field changes nothing.
        if (CmbMod.indice >= 1) {
            tendencias(CmbMod);
            if (CmbMod2.indice >= 1)
                tendencias(CmbMod2);
        }
    }
    // The guard above has ended by now; inside it this call would return without building.
    CmbDVChange();
    // Noted before DefineModelos, which clears the second box and selects its template again only
    // if it is still offered.
    const bool segundo = CmbMod2.indice >= 1;
    DefineModelos();
    // A second template the new first one no longer allows leaves the creature.
    if (segundo && CmbMod2.indice < 1)
        CmbDVChange();
}

// Takes over the second template's alignment where it has one and rebuilds. Choosing the blank
// entry skips the lookup but still rebuilds, which removes the template.
void TPainelBestiario::CmbMod2Change()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando)
        return;
    {
        Ocupado o;
        if (CmbMod2.indice >= 1) {
            const TRegistroCriatura m = linha(QStringLiteral("SELECT TENDENCIA1, TENDENCIA2 FROM modelo WHERE MODELO = ?"),
                                              {CmbMod2.Texto()});
            if (!m.value(QStringLiteral("TENDENCIA1")).isEmpty())
                CmbTend1.Seleciona(m.value(QStringLiteral("TENDENCIA1")));
            if (!m.value(QStringLiteral("TENDENCIA2")).isEmpty())
                CmbTend2.Seleciona(m.value(QStringLiteral("TENDENCIA2")));
        }
    }
    CmbDVChange();
}

void TPainelBestiario::CmbCLAChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando)
        return;
    TEstadoCriatura &e = EstadoCriatura();
    // The old class goes first, so that neither the blank entry nor an unselected box leaves its
    // row in the shared state.
    e.registroClasse.clear();
    e.idClasse.clear();
    if (!CmbCLA.Selecionada())
        return;
    {
        Ocupado o;
        // Index 0 is the blank entry: the record stays empty, yet the rebuild below still runs.
        if (CmbCLA.indice >= 1)
            e.registroClasse = linha(QStringLiteral("SELECT ATRIBUTOS, BBA, CLASSE, DV, FORT, ID, ID_FON, INICIAL, PAGINA, "
                                                    "PRC_NIV, REFL, VONT FROM classe WHERE CLASSE = ?"),
                                     {CmbCLA.Texto()});
        // The same test as in Carrega: only a creature that advances by class, with columns adding
        // up to less than 30, gets its scores from the new class's priority. This overwrites
        // scores typed by hand.
        const std::array<int, 6> ajustes = colunas(e.registro);
        int soma = 0;
        for (int x : ajustes)
            soma += x;
        const QString prioridade = e.registroClasse.value(QStringLiteral("ATRIBUTOS"));
        if (!prioridade.trimmed().isEmpty() && e.registro.value(QStringLiteral("PROG_CLAS")).trimmed() == QLatin1String("1") &&
            soma < 30) {
            const std::array<int, 6> v = AtributosPorPrioridade(prioridade, ajustes, false);
            for (int i = 0; i < 6; ++i)
                atributos[i] = QString::number(v[i]);
        }
    }
    // Runs after the guard's block, because CmbDVChange does nothing while the flag is up.
    CmbDVChange();
}

// Shows the feat held in the chosen slot, either in the list or in the free edit, and then passes
// it through the matching handler as if it had just been picked.
void TPainelBestiario::CmbNTalChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada())
        return;
    // Remembers which of the two controls holds the feat, as the handler may be called only after
    // the guard has ended.
    bool lista = true;
    {
        Ocupado o;
        if (!CmbNTal.Selecionada()) {
            promptTal = QStringLiteral("< Defina a Posição do Talento");
            return;
        }
        promptTal.clear();
        TEstadoCriatura &e = EstadoCriatura();
        const int i = CmbNTal.indice;
        // The slot is read from the built feats, while its sub-option below comes from the chosen
        // ones. An index past the end gives an empty row, which is treated as a free slot.
        const QStringList vaga = e.talentos.value(i);
        // The stored sub-option goes through the free edit, so another slot's list choice is not taken.
        cmbTalTpVisivel = false;
        if (!vaga.value(0).trimmed().isEmpty() && !vaga.value(1).trimmed().isEmpty()) {
            EdtTalTp = e.talentosEscolhidos.value(i).value(2);
            // "SIM" in cell 3 means that the feat is picked from the list; any other feat is shown
            // as text in the free edit.
            if (vaga.value(3).contains(QStringLiteral("SIM"))) {
                cmbTalVisivel = true;
                CmbTAL.Seleciona(vaga.value(1));
            } else {
                cmbTalVisivel = false;
                EdtTal = vaga.value(1);
                lista = false;
            }
        } else {
            cmbTalVisivel = true;
            CmbTAL.Seleciona(QStringLiteral("Escolha"));
            EdtTalTp.clear();
        }
    }
    // Both handlers return while the flag is up, hence the call after the block.
    if (lista)
        CmbTALChange();
    else
        EdtTalChange();
}

// Passes on a feat picked from the list. A creature, a slot and a feat must all be selected,
// because the choice is stored under the slot's index.
void TPainelBestiario::CmbTALChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada() || !CmbNTal.Selecionada() || !CmbTAL.Selecionada())
        return;
    Uteis::Trace(QStringLiteral("TFrmMonstros.CmbTALChange"));
    EscolheTalento(CmbTAL.Texto(), false);
    Uteis::Trace(QStringLiteral("TFrmMonstros.CmbTALChange_End"));
}

// The counterpart for a typed feat; an empty text is ignored, so clearing the edit does not remove
// the stored choice.
void TPainelBestiario::EdtTalChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada() || !CmbNTal.Selecionada() || EdtTal.trimmed().isEmpty())
        return;
    Uteis::Trace(QStringLiteral("EdtTalChange.CmbTALChange"));
    EscolheTalento(EdtTal.trimmed(), true);
}

// Stores a feat in the chosen slot, rebuilds the creature and then offers the feat's sub-options,
// if it has any. The build comes in between because the options draw on the built creature's
// weapons and special abilities.
void TPainelBestiario::EscolheTalento(const QString &nome, bool digitado)
{
    Ocupado o;
    TEstadoCriatura &e = EstadoCriatura();
    const int i = CmbNTal.indice;
    // The slot may lie beyond the list, which is lengthened first so that the reference below
    // points to an existing row.
    while (e.talentosEscolhidos.size() <= i)
        e.talentosEscolhidos.append(QStringList(4));
    QStringList &escolhido = e.talentosEscolhidos[i];
    while (escolhido.size() < 4)
        escolhido << QString();
    const QString achado = Uteis::FeatLookup(QString(), QStringLiteral("TALENTO"), nome);
    // A name the rules do not know is kept under "#", the mark that Restaura also accepts.
    const QString id = Uteis::DigitsOnly(achado).isEmpty() || achado == QLatin1String("0") ? QStringLiteral("#") : achado;
    // A list choice belongs to the feat it was offered for: a new feat starts without one.
    const QString opcao = !cmbTalTpVisivel                                         ? EdtTalTp
                          : CmbTalTp.Selecionada() && escolhido.value(1) == nome ? CmbTalTp.Texto()
                                                                                 : QString();
    // opcao compares the new name with the one stored so far, so it has to be worked out before
    // these cells are overwritten.
    escolhido[0] = id;
    escolhido[1] = nome;
    escolhido[2] = opcao;
    escolhido[3] = e.talentos.value(i).value(3);
    Constroi();
    // The build calls out to the builder and to mudou, and an Ocupado ending in there would lower
    // the flag. It is raised again so that filling the option boxes does not count as a user's
    // change; the guard lowers it on return.
    Sessao().vMontando = true;

    // The benefits text of the feat decides which kind of options it has. A feat stored as "#" has
    // no rules text to read and so gets no key.
    const QString chave = id == QLatin1String("#") ? QString()
                                                   : ChaveOpcoes(Uteis::FeatLookup(id, QStringLiteral("BENEFICIOS"), QString()));
    // Without a list of options the sub-option stays in the free edit.
    if (chave.isEmpty()) {
        cmbTalTpVisivel = false;
        EdtTalTp = opcao;
        return;
    }
    TFontesOpcoes f;
    f.magias = m_fontes.magiasFicha;
    f.fontes = m_fontes.fontesCampanha ? m_fontes.fontesCampanha() : QString();
    // Read after the build, so weapons and special abilities are those of the creature with the
    // new feat.
    f.armas = m_monta.ListaArmas();
    for (const QStringList &l : e.especiais)
        f.especiais << l.value(2);
    cmbTalTpVisivel = true;
    CmbTalTp.itens = OpcoesTalento(chave, id, f, digitado);
    // The list is filled before the selection, and the stored option is read afresh from the
    // shared state because the build has run since it was written.
    CmbTalTp.Seleciona(EstadoCriatura().talentosEscolhidos.value(i).value(2));
}

// Stores the sub-option picked from the list and rebuilds. The name and id of the feat in the slot
// stay untouched, and the options are not worked out again.
void TPainelBestiario::CmbTalTpChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada() || !CmbNTal.Selecionada() || !CmbTalTp.Selecionada() ||
        !cmbTalTpVisivel)
        return;
    Ocupado o;
    TEstadoCriatura &e = EstadoCriatura();
    const int i = CmbNTal.indice;
    while (e.talentosEscolhidos.size() <= i)
        e.talentosEscolhidos.append(QStringList(4));
    while (e.talentosEscolhidos[i].size() < 4)
        e.talentosEscolhidos[i] << QString();
    e.talentosEscolhidos[i][2] = CmbTalTp.Texto();
    // Mirrored in the free edit, from which EscolheTalento takes the sub-option whenever the list
    // is hidden.
    EdtTalTp = CmbTalTp.Texto();
    Constroi();
}

// Shows the ranks and bonus of the selected skill. It only displays, so nothing is rebuilt.
void TPainelBestiario::CmbPRCChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada())
        return;
    Ocupado o;
    EdtGrd.clear();
    LbPrcRac.clear();
    const int id = inteiroPainel(linha(QStringLiteral("SELECT ID FROM pericias WHERE PERICIA = ?"), {CmbPRC.Texto()})
                                     .value(QStringLiteral("ID")));
    // A name without a row gives id 0; both fields have been cleared by then and stay empty.
    if (id < 1 || id >= pericias.size())
        return;
    const QStringList &l = pericias.at(id);
    EdtGrd = l.value(3);
    if (!Uteis::DigitsOnly(l.value(6)).isEmpty())
        LbPrcRac = QStringLiteral("Racial: ") + l.value(6);
}

// Takes typed ranks for the selected skill, stores them in the table and rebuilds. Bad input
// changes neither the table nor the creature.
void TPainelBestiario::EdtGrdChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !CmbCria.Selecionada())
        return;
    const int id = inteiroPainel(linha(QStringLiteral("SELECT ID FROM pericias WHERE PERICIA = ?"), {CmbPRC.Texto()})
                                     .value(QStringLiteral("ID")));
    if (id < 1 || id >= pericias.size())
        return;
    bool ok = false;
    const QString texto = EdtGrd.trimmed();
    const int graduacao = texto.toInt(&ok);
    // An empty text is allowed and removes the ranks. "100", "-1" or "2,5" brings the message, and
    // the edit goes back to the stored value.
    if (!texto.isEmpty() && (!ok || graduacao < 0 || graduacao > 99)) {
        Alerta(QStringLiteral("A graduação de \"%1\" deve ser um número inteiro de 0 a 99.").arg(CmbPRC.Texto()));
        EdtGrd = pericias.at(id).value(3);
        return;
    }
    QStringList &l = pericias[id];
    // Writing the id marks the row as filled even for a skill that had none of the creature's
    // values; "07" is stored as "7".
    l[0] = QString::number(id);
    l[3] = texto.isEmpty() ? QString() : QString::number(graduacao);
    CmbDVChange();
}

void TPainelBestiario::CmbTamanhoExit()
{
    // 1 marks a size that differs from the calculated one, and going back to the calculated size
    // removes the mark.
    tamanhoTag = CmbTamanho.Texto() != tamanhoCalculado ? 1 : 0;
}

// Follows the ChkRegra box, which opens the choices beyond the creature's own limits: the extended
// hit dice, the size box and a class for creatures that do not advance by class.
void TPainelBestiario::RegraMudou()
{
    const TRegistroCriatura &r = EstadoCriatura().registro;
    {
        Ocupado o;
        CmbDV.itens = ListaDadosVida(r, ChkRegra);
        layTamanho = ChkRegra;
        const double a = real(r.value(QStringLiteral("QTD_DV")));
        // The extended list holds whole numbers only, so dice of 0,5 select "1". The selection
        // always returns to the creature's own dice, because the list has changed under it.
        CmbDV.Seleciona(QString::number(int(std::ceil(a))));
        layCla = r.value(QStringLiteral("PROG_CLAS")).trimmed() == QLatin1String("1") || ChkRegra;
    }
    CmbDVChange();
}

// Works out which templates the creature may take, from its type, scores, size, alignment and
// class as the boxes show them now. It sets no guard of its own, and callers run it before or
// after a build depending on whose result they need.
void TPainelBestiario::DefineModelos()
{
    Uteis::Trace(QStringLiteral("TFrmMonstros.DefineModelos"));
    const TEstadoCriatura &e = EstadoCriatura();
    Regras::TCondicoesModelo c;
    c.extrapolar = ChkRegra;
    c.idTipo = m_tipo.value(QStringLiteral("ID"));
    c.tipo = e.registro.value(QStringLiteral("TIPO"));
    c.subtipo = e.registro.value(QStringLiteral("SUBTIPO"));
    // At this point the first template is the one from the shared record; for the second list it
    // is replaced below by the one in the box.
    c.nomeModelo1 = e.registroModelo1.value(QStringLiteral("MODELO"));
    c.tipoModelo1 = e.registroModelo1.value(QStringLiteral("TIPO"));
    // A score that is no number ("-") counts as 0.
    c.inteligencia = inteiroPainel(atributos[3]);
    c.sabedoria = inteiroPainel(atributos[4]);
    c.carisma = inteiroPainel(atributos[5]);
    // Opening a creature fills the size box only when it builds: until then its own size counts.
    c.tamanho = CmbTamanho.indice >= 0 ? CmbTamanho.indice
                                       : int(CmbTamanho.itens.indexOf(e.registro.value(QStringLiteral("TAMANHO"))));
    c.tendencia1 = CmbTend1.Texto();
    c.tendencia2 = CmbTend2.Texto();
    // The class table is asked only when a real class is chosen; anything but "Arcanas" counts as
    // not arcane.
    c.classeArcana = CmbCLA.indice >= 1 &&
                     linha(QStringLiteral("SELECT MAG_TIPO FROM classe WHERE CLASSE = ?"), {CmbCLA.Texto()})
                             .value(QStringLiteral("MAG_TIPO")) == QLatin1String("Arcanas");
    c.nivel = inteiroPainel(CmbNV.Texto());

    // Refilled only while nothing is selected, since a new list could put another template under
    // the index already chosen.
    if (CmbMod.indice < 0)
        CmbMod.itens = Regras::ModelosAplicaveis(c, m_modelos);
    // The second list follows the first; a second template still offered stays chosen.
    const QString segundo = CmbMod2.indice >= 1 ? CmbMod2.Texto() : QString();
    CmbMod2.itens = QStringList{QString()};
    CmbMod2.indice = -1;
    if (CmbMod.indice >= 1) {
        // The same conditions serve again, now with the chosen first template as the one the
        // second must go with.
        c.segundaLista = true;
        c.nomeModelo1 = CmbMod.Texto();
        const TRegistroCriatura m1 = linha(QStringLiteral("SELECT TIPO FROM modelo WHERE MODELO = ?"), {CmbMod.Texto()});
        c.tipoModelo1 = m1.value(QStringLiteral("TIPO"));
        CmbMod2.itens = Regras::ModelosAplicaveis(c, m_modelos);
        if (!segundo.isEmpty())
            CmbMod2.Seleciona(segundo);
    }
    Uteis::Trace(QStringLiteral("TFrmMonstros.DefineModelos_End"));
}

// Finds the picture for the stat block and reports through daCampanha whether it came from the
// campaign. Ids are reduced to their digits, an empty one counts as 0, and without a campaign
// source the campaign is 0 too.
QString TPainelBestiario::Imagem(const QString &idCriatura, const QString &idModelo, bool &daCampanha)
{
    imagemCampanha.clear();
    const auto inteiro = [](const QString &t) { return qint64(Uteis::InteiroOu(Uteis::DigitsOnly(t), 0)); };
    TImagemPagina r;
    // On an error r keeps its default values and the two results below are still set, so the
    // caller needs no handling of its own.
    try {
        r = ImagemDaPagina(inteiro(idCriatura), inteiro(idModelo), m_fontes.campanha ? m_fontes.campanha() : 0, m_fontes.imagem);
    } catch (const std::exception &ex) {
        // A picture that cannot be read leaves the stat block without one.
        Uteis::TraceBuffer() += QStringLiteral("--;--;--;Imagem da criatura: %1;\r").arg(QString::fromUtf8(ex.what()));
    }
    daCampanha = r.daCampanha;
    return r.endereco;
}

// Renumbers the feat slots after their number has changed. Index 3 survives a change to 4 slots,
// while index 4 becomes unselected because slot 5 is gone.
void TPainelBestiario::PreencheVagasTalento(int vagas)
{
    const int atual = CmbNTal.indice;
    CmbNTal.itens.clear();
    for (int i = 1; i <= vagas; ++i)
        CmbNTal.itens << QString::number(i);
    CmbNTal.indice = atual < vagas ? atual : -1;
}

void TPainelBestiario::AcrescentaClasse(const QString &nome)
{
    CmbCLA.itens << nome;
    // indexOf takes the first match, so a name that was already in the box selects its earlier
    // entry.
    CmbCLA.indice = int(CmbCLA.itens.indexOf(nome));
}

void TPainelBestiario::RetiraClasse(const QString &nome)
{
    // Remembered by name, because removing an entry shifts the positions after it. If the removed
    // class was the selected one, the box ends up unselected.
    const QString atual = CmbCLA.Texto();
    // Only a name an earlier build added: the design's own entries stay.
    if (ClassesDoDesenho().contains(nome))
        return;
    CmbCLA.itens.removeAll(nome);
    CmbCLA.indice = int(CmbCLA.itens.indexOf(atual));
}

// Leaves "0" as the only choice and selects it, so the next build gets no hit dice.
void TPainelBestiario::ZeraDadosVida()
{
    CmbDV.itens = {QStringLiteral("0")};
    CmbDV.indice = 0;
}

// The first click opens the name panel and draws only when there is no name yet; each later click
// draws a new one. CmbDVChange then rebuilds and looks up the meaning.
void TPainelBestiario::BtnNmSortClick()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.BtnNmSortClick");
    Uteis::TraceProc();
    if (!PNome) {
        PNome = true;
        // Opening the panel keeps a name already there.
        if (!EdtNome.trimmed().isEmpty())
            return;
    }
    // Works on a copy, so a nationality chosen earlier is still in filtroNome when the race goes
    // back to "Humano", position 4.
    TFiltroNome f = filtroNome;
    f.feminino = RbNmFem;
    if (f.raca != 4)
        f.nacionalidade = -1;
    EdtNome = SorteiaNome(f);
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.BtnNmSortClick_End");
    Uteis::TraceProc();
    CmbDVChange();
}

void TPainelBestiario::CmbNmRacChange()
{
    if (Sessao().Crinado || Sessao().vMontando)
        return;
    // A new race draws a name at once, by the same rules as the button.
    BtnNmSortClick();
}

QString TPainelBestiario::TextoTAL() const
{
    // Writes the chosen feats and not the built ones, in the text form that Restaura reads back
    // through LeTAL.
    return EscreveTAL(EstadoCriatura().talentosEscolhidos);
}

// Collects what is to be saved: the record as it was loaded, with the fields the pane controls
// written over it. Ids, challenge rating and title come from the last build, so a build must have
// run after the latest change.
TCriaturaPreparada TPainelBestiario::Preparada() const
{
    const TEstadoCriatura &e = EstadoCriatura();
    TCriaturaPreparada c = m_salvo;
    c.id = e.registro.value(QStringLiteral("ID"));
    c.mod = e.idModelo1;
    c.mod2 = e.idModelo2;
    const TNomeExibido n = NomeExibido(CmbCria.Texto(), e.registro.value(QStringLiteral("ORG")), CmbOrg.indice,
                                       CmbOrg.Texto(), {e.idModelo1, e.registroModelo1.value(QStringLiteral("MONSTRO"))},
                                       {e.idModelo2, e.registroModelo2.value(QStringLiteral("MONSTRO"))});
    c.cria = n.cria;
    c.org = n.org;
    c.dv = CmbDV.Texto();
    // A group is shown under its organisation and gets no name of its own.
    c.nome = n.grupo ? QString() : EdtNome;
    c.tit = m_monta.Valores().titulo;
    for (int i = 0; i < 6; ++i)
        c.atributos[i] = atributos[i];
    c.modelo = CmbMod.indice >= 1 ? CmbMod.Texto() : QString();
    c.cla = CmbCLA.Texto();
    c.nv = CmbNV.Texto();
    c.nd = TextoND(e.nd);
    c.sx = RbNmFem ? QStringLiteral("F") : QStringLiteral("M");
    c.ard = CmbARD.Texto();
    c.bard = CmbARDB.Texto();
    c.esc = CmbESC.Texto();
    c.besc = CmbESCB.Texto();
    c.arm1 = CmbARM1.Texto();
    c.barm1 = CmbARM1B.Texto();
    c.arm2 = CmbARM2.Texto();
    c.barm2 = CmbARM2B.Texto();
    return c;
}

}
