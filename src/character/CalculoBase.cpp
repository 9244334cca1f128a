/*
 * Rebuilds what a character owes to its level table, race, templates, feats and worn armour: base
 * saves, base attack, hit dice points, proficiencies, caster levels, ability scores and power
 * points. Calcular runs numbered steps over the shared objects EstadoPersonagem(),
 * PersonagemRegras() and EstadoBeneficios().pv, and later steps read what earlier ones left there,
 * so their order matters. ResumoClasses condenses the level table into one row per class, and
 * several steps walk that table beside the class records fetched once for it. Armadura comes late
 * and takes the class flags gathered on the way. Bonuses of armour, shield and templates are not
 * summed here but handed over through Uteis::SetBEN and Uteis::Beneficio_. The sheet document
 * supplies stored inputs and receives print values; forms and server are reached through
 * TServicosCalculo.
 */
#include "CalculoBase.h"

#include "Atributos.h"
#include "Beneficio.h"
#include "BonusFamiliar.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "IBancoRegras.h"
#include "LinhaRegras.h"
#include "IFormNiveis.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "SepararBeneficios.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QHash>
#include <cmath>
#include <optional>

namespace CalculoBase {

namespace {

using CalculoPersonagem::Inteiro;
using CalculoPersonagem::InteiroOu;
using CalculoPersonagem::Registro;

// Fixes the first argument of the shared single-row query, so the callers below give just the SQL
// and a function that binds its parameters.
template <typename Liga>
Registro Linha(const QString &sql, Liga liga)
{
    return CalculoPersonagem::Linha(QStringLiteral("CalculoBase"), sql, liga);
}

// Numbers of the sheet and the skill table may carry a decimal comma ("4,5").
std::optional<double> Real(const QString &texto)
{
    bool ok = false;
    // Each comma becomes a point, so "4,5" reads as 4.5, while a text with both marks, such as
    // "1.234,5", ends up with two points and yields no value.
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString Ficha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

void GravaFicha(const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, chave, valor);
}

void TracePV(const QString &prefixo)
{
    // The first number printed is PV_MAX with no label of its own, so a prefix has to end in
    // "PV_MAX=" for the line to read correctly. The text replaces whatever Uteis::ProcAtual()
    // held.
    const TPontosVida &p = EstadoBeneficios().pv;
    Uteis::ProcAtual() = prefixo + QString::number(p.PV_MAX) + QStringLiteral(" PV_ATU=") + QString::number(p.PV_ATU)
        + QStringLiteral(" PV_TMP=") + QString::number(p.PV_TMP) + QStringLiteral(" PV_DD=")
        + QString::number(p.PV_DD) + QStringLiteral(" PV_BF=") + QString::number(p.PV_BF)
        + QStringLiteral(" PV_CON=") + QString::number(p.PV_CON) + QStringLiteral(" PV_DN=")
        + QString::number(p.PV_DN);
    Uteis::TraceProc();
}

Registro Classe(const QString &id)
{
    // An id that is no whole number gives an empty record instead of a query. Readers then see
    // empty columns: no good save, no proficiency, no caster type, and the default of 10 for BBA.
    const auto n = Inteiro(id);
    if (!n)
        return {};
    return Linha(QStringLiteral("SELECT FORT, REFL, VONT, CLASSE, BBA, MAG_TIPO, DV, MOD_MAG_CD, ARM_SIM, ARM_COM, "
                                "ARM_EXO, ARM_LEV, ARM_MED, ARM_PES, ESCUDOS FROM classe WHERE ID = ?"),
                 [&](Sql::Comando &q) { q.bind(1, *n); });
}

QStringList ArmasDaLista(const QString &id)
{
    QStringList r;
    const auto n = Inteiro(id);
    if (!n)
        return r;
    // A database error is registered, not passed on. The weapons read before it are still
    // returned, so the recalculation goes on with a shorter list.
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID_ARM FROM classe_arm WHERE ID_CLA = ? "
                                                               "AND ID_ARM IS NOT NULL ORDER BY ID"));
        q.bind(1, *n);
        while (q.step())
            r << q.texto(0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("CalculoBase: "), e);
    }
    return r;
}

QString Poder(const QString &id, int nivel)
{
    // Comes back empty for an id that is no number; step 22 reads an empty or non-numeric PODER as
    // 0 and still adds the ability part.
    const auto n = Inteiro(id);
    if (!n)
        return {};
    return Linha(QStringLiteral("SELECT PODER FROM classe_niv WHERE ID_CLA = ? AND NIVEL = ?"),
                 [&](Sql::Comando &q) {
                     q.bind(1, *n);
                     q.bind(2, nivel);
                 })
        .value(QStringLiteral("PODER"));
}

// Step 2 and 3: one row per class of the level table, in the order the classes were
// first taken. A class found in the last run's table keeps its Penalidade (the benefit
// interpreter may have cleared it for a favoured class); caster columns start empty.
void ResumoClasses(TEstadoPersonagem &e, TPersonagemRegras &r)
{
    // The previous table is held here because its Penalidade values are looked up while the new
    // one is built, and the new one replaces it at the end.
    const Tabela antigo = r.niveisClasse;
    const QString favorecida = Uteis::GetTag(r.registroRaca, QStringLiteral("ID_CLAFAV1")).trimmed();
    Tabela t;
    // Row 0 carries the column titles, which is why the loops over this table, as over the level,
    // feat and skill tables, start at 1.
    t.append({QStringLiteral("ID"), QStringLiteral("NV"), QStringLiteral("NV CONJ."), QStringLiteral("CIRCULO"),
              QStringLiteral("AD"), QStringLiteral("CALSSE"), QStringLiteral("Penalidade"), QStringLiteral("DV"),
              QStringLiteral("MOD_MAG_CD")});
    TPontosVida &pv = EstadoBeneficios().pv;
    for (int n = 1; n < e.niveis.size(); ++n) {
        const QStringList &nivel = e.niveis[n];
        // Added before the class id is tested, so a level without a class still counts its hit
        // points. The sum is not reset here: the caller must have set PV_DD to 0.
        pv.PV_DD += InteiroOu(nivel.value(ColNivel::PV), 0);
        const QString id = nivel.value(ColNivel::IdClasse).trimmed();
        if (id.isEmpty())
            continue;
        bool achou = false;
        for (int k = 1; k < t.size(); ++k)
            if (t[k][ColResumoClasse::ID] == id) {
                // A later level of a known class just overwrites NV. Rows with class levels 1, 2
                // and 3 of one class leave a single row with NV 3, at the place where the class
                // first appeared.
                t[k][ColResumoClasse::NV] = nivel.value(ColNivel::NivelClasse);
                achou = true;
            }
        if (achou)
            continue;
        QStringList linha(ColResumoClasse::Colunas);
        linha[ColResumoClasse::ID] = id;
        linha[ColResumoClasse::NV] = nivel.value(ColNivel::NivelClasse);
        linha[ColResumoClasse::Nome] = nivel.value(ColNivel::Classe);
        // The conditional covers the whole "or": race id "1" or the race's favoured class gives
        // "N", anything else "S". An empty favoured class matches nothing, since empty ids were
        // skipped above.
        linha[ColResumoClasse::Penalidade] =
            e.idRaca == QLatin1String("1") || id == favorecida ? QStringLiteral("N") : QStringLiteral("S");
        // Runs after the default was set, so a non-empty value from the last run wins over it. A
        // class that is new to the table keeps the default.
        for (int k = 1; k < antigo.size(); ++k)
            if (antigo[k].value(ColResumoClasse::ID) == id && !antigo[k].value(ColResumoClasse::Penalidade).isEmpty())
                linha[ColResumoClasse::Penalidade] = antigo[k].value(ColResumoClasse::Penalidade);
        t.append(linha);
    }
    r.niveisClasse = t;
}

QString SemArmadura(const QString &classificacao)
{
    // "Armadura Leve" becomes "Leve", the form that Armadura compares with. A classification
    // without the word gives an empty text, which matches neither "Leve" nor "Média".
    const QString palavra = QStringLiteral("Armadura ");
    const qsizetype i = classificacao.indexOf(palavra);
    if (i < 0)
        return QString();
    return QString(classificacao).remove(i, palavra.size());
}

// The number after a part ("|FA", "|PA") of a material's PRECO, up to the next "|".
int ParteMaterial(const QString &preco, const QString &parte)
{
    // For "|FA10|PA3|" and the part "|FA" the result is 10. A missing part or a text that is no
    // number gives 0; without a closing bar the rest of the string is read. Callers subtract the
    // result, so a positive number is a relief.
    const qsizetype i = preco.indexOf(parte);
    if (i < 0)
        return 0;
    const qsizetype inicio = i + parte.size();
    const qsizetype fim = preco.indexOf(QLatin1Char('|'), inicio);
    return InteiroOu(preco.mid(inicio, fim < 0 ? -1 : fim - inicio), 0);
}

// The item's value from the rules database; "#" (missing) reads as the default.
QString Item(const QString &idItem, const char *coluna)
{
    const QString v = Uteis::ItemLookup(idItem, QLatin1String(coluna), QString());
    return v == QLatin1String("#") ? QString() : v;
}

// One worn item as LeItem found it. With existe false the other fields stay at their defaults, and
// Armadura treats the slot as empty.
struct TItemUsado {
    bool existe = false;
    QString id, idItem, quebrar, pv, custom, classificacao;
    // Damage as a percentage of the item's total points. It stays 0 when items cannot break, which
    // makes every damage term in Armadura vanish.
    double razao = 0;
    QString material; // "" when the custom code names none
    QString preco;
};

// Goes from the sheet's slot to the character's own item row, then to the material's price text.
// The slot value is matched with the column ITEM; ID is the row itself and ID_ITEM the key for the
// rules values that Item reads later.
TItemUsado LeItem(const TServicosCalculo &s, const QString &campos, const QString &espaco)
{
    TItemUsado it;
    const QString valor = Ficha(QStringLiteral("Espaco"), espaco);
    // An empty slot, a missing query function and a slot naming no row end the same way: an item
    // with existe false.
    if (valor.isEmpty() || !s.SelectRows)
        return it;
    const auto idPer = Inteiro(Sessao().vID_PER);
    const QString registro = s.SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), campos,
                                          QStringLiteral("ID_PER = 0") + QString::number(idPer.value_or(0))
                                              + QStringLiteral(" and ITEM = ") + Uteis::QuotedStr(valor));
    if (Uteis::RecordCount(registro) < 1)
        return it;
    auto campo = [&](const char *c) { return Uteis::GetTag(registro, QLatin1String(c)); };
    it.existe = true;
    it.id = campo("ID");
    it.idItem = campo("ID_ITEM");
    it.quebrar = campo("QUEBRAR");
    it.pv = campo("PV");
    it.custom = campo("CUSTOM");
    it.classificacao = campo("CLASSIFICACAO");
    // Damage counts only in a campaign where items break and for a character not flagged
    // naoJogador.
    if (Campanha().vItensQuebram && !EstadoPersonagem().naoJogador) {
        // A total that is no positive whole number would divide by zero or flip the sign.
        const auto total = Inteiro(it.quebrar.section(QLatin1Char('|'), 2, 2));
        const double pontos = total && *total > 0 ? double(*total) : 30.0;
        // PV 12 with a third QUEBRAR field of 40 gives 30 percent; with an unusable third field
        // the total is 30 and the result 40 percent.
        it.razao = Real(it.pv).value_or(0) * 100.0 / pontos;
    }
    it.material = Uteis::TagValue(QStringLiteral("<CMAT>"), it.custom);
    // The mark itself decides whether there is a material, whatever TagValue returned for a code
    // without it.
    if (!it.custom.contains(QStringLiteral("<CMAT>")))
        it.material.clear();
    // PRECO is where the "|FA", "|PA" and "|MD" parts are looked for, so an item without a
    // material gets none of those adjustments.
    if (!it.material.isEmpty())
        it.preco = Regras::Nome(QStringLiteral("materiais"), QStringLiteral("PRECO"), it.material);
    return it;
}

// The rules database writes check penalties as negative numbers ("-5"); the state keeps
// their size, which damage raises and masterwork and materials lower, never below 0.
int Reduz(int valor, const TItemUsado &it, const char *parte)
{
    // A failure of 35 with "|FA10" becomes 25, and a penalty of 2 with "|PA3" becomes 0, not -1.
    // The floor applies without a material too.
    if (!it.material.isEmpty())
        valor -= ParteMaterial(it.preco, QLatin1String(parte));
    return std::max(0, valor);
}

void Imagem(const TServicosCalculo &s, ImagemDano i, int largura, int indice)
{
    // The images are optional: with no receiver the calculation runs the same and just draws
    // nothing.
    if (s.imagens)
        s.imagens->SetImagem(i, largura, indice);
}

// Takes back the last run's fixed contribution of an origin: damage and what is worn
// change between runs, and a contribution stored beside an older one would keep the
// larger of them standing.
void Retira(const char *tipo, const char *codigo, const char *origem)
{
    Uteis::SetBEN(QLatin1String(tipo), QStringLiteral("1"), QStringLiteral("BF-"), QLatin1String(codigo), QStringLiteral("0"),
                  QStringLiteral("P"), QLatin1String(origem), Uteis::DonoPersonagem(), 0);
}

// Filled in step 7 while the classes are walked and read in step 23 to decide whether armour or
// shield causes spell failure. nivelLeve is the level in class 21 and means nothing while leve is
// false.
struct TFlagsClasse {
    bool semFalha = false;  // class 2
    bool leve = false;      // class 21
    int nivelLeve = 0;
};

// Step 23: worn armour and shield.
void Armadura(const TServicosCalculo &s, const TFlagsClasse &fl, int idClasse)
{
    // Works in two halves, armour then shield, each storing its benefits under its own origin,
    // ARD_1 or ESC_1. It relies on destrezaMaxima having been set to 99 in step 1: the armour
    // replaces that value and the shield may then lower it. An empty shield slot ends the method
    // early, with the armour already done.
    TEstadoPersonagem &e = EstadoPersonagem();
    const QString dono = Uteis::DonoPersonagem();
    // Looks at what is carried, not worn. Either id adds 5 to the armour's spell failure and 1 to
    // its check penalty; the shield is not touched by it.
    const bool itensEspeciais = Uteis::ListContains(QStringLiteral("1973"), e.PerAllItm, true, true, true)
        || Uteis::ListContains(QStringLiteral("1796"), e.PerAllItm, true, true, true);

    // Taken back before the slots are read, so that removing the armour or shield also removes its
    // bonus, although the empty-slot branches store nothing.
    for (const char *codigo : {"ARD", "MEL"})
        Retira("<CA>", codigo, "ARD_1");
    Retira("<CFA>", "ARD", "ARD_1");
    for (const char *codigo : {"ESC", "ESM"})
        Retira("<CA>", codigo, "ESC_1");
    Retira("<CFA>", "ESC", "ESC_1");

    const TItemUsado a = LeItem(s, QStringLiteral("ID,ID_ITEM,QUEBRAR,PV,CUSTOM,CLASSIFICACAO"), QStringLiteral("TorsoSobre"));
    e.idArmadura = a.id;
    EstadoBeneficios().classeArmadura = SemArmadura(a.classificacao);
    // This and the next three values are reset before the empty-slot test, so a character who took
    // the armour off keeps no slowed speed or penalty from the last run.
    PersonagemRegras().deslocamentoReduzido = false;
    e.penalidadeArmadura = 0;
    e.penalidadeEscudo = 0;
    e.escudo45 = false;
    if (!a.existe) {
        Imagem(s, ImagemDano::Armadura, 0, 0);
        GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("ARDInf"), QString());
    } else {
        const QString carga = EstadoBeneficios().classeArmadura;
        const double r = a.razao;
        // Wear costs more by stages. At 75 percent P is 7 extra check penalty, F is 37 extra spell
        // failure (half, cut down, and only above 40 percent) and A is 1 point of lost armour
        // bonus.
        const int P = int(std::trunc(r / 10));
        const int F = r > 40 ? int(std::trunc(r / 2)) : 0;
        // The 99 is a marker, not an amount: beyond 99 percent half the bonus is lost, and that
        // can be worked out only once BONUS has been read further down.
        int A = r > 99 ? 99 : r > 84 ? 2 : r > 69 ? 1 : 0;
        // Up to 10 percent the image is hidden by a width of 0; beyond that, indices 0 to 2 show
        // the stages starting above 10, 69 and 99 percent.
        if (r > 10)
            Imagem(s, ImagemDano::Armadura, LarguraImagem, r > 99 ? 2 : r > 69 ? 1 : 0);
        else
            Imagem(s, ImagemDano::Armadura, 0, 0);

        // Kept as the rules database wrote them, because ARDInf prints failure, penalty, Dexterity
        // and speed before damage and material change them.
        const QString falha = Item(a.idItem, "FALHA_ARC");
        const QString penal = Item(a.idItem, "PENALIDADE");
        const QString destreza = Item(a.idItem, "DESTREZA");
        const QString desloca = Item(a.idItem, "DESLOCA");
        const QString bonus = Item(a.idItem, "BONUS");
        const QString magico = Item(a.idItem, "MAGICO");

        // Class 2 suffers no failure in armour of whatever weight. Class 21 is exempt in "Leve"
        // and, from level 8, in "Média" as well. For an exempt wearer nothing is stored, and the
        // last run's value was already taken back above.
        const bool semFalha = fl.semFalha || (fl.leve && carga == QLatin1String("Leve"))
            || (fl.leve && fl.nivelLeve > 7 && carga == QString::fromUtf8("Média"));
        if (!semFalha) {
            // The order counts: damage is added, the material lowers the sum to no less than 0,
            // and the 5 points of the carried items come last so that the material cannot absorb
            // them. FALHA 30, F 30, "|FA10" and such an item give 55.
            int v = Reduz(InteiroOu(falha, 0) + F, a, "|FA");
            if (itensEspeciais)
                v += 5;
            Uteis::SetBEN(QStringLiteral("<CFA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("ARD"),
                          QString::number(v), QStringLiteral("P"), QStringLiteral("ARD_1"), dono, 0);
        }

        // A penalty of "-5" with P 3 starts at 8; the "<CA>" mark makes it 7, "|PA3" makes it 4,
        // and one of the two carried items raises it to 5. The last point is added after the
        // floor, so it always counts.
        int pen = std::abs(InteiroOu(penal, 0)) + P;
        if (a.custom.contains(QStringLiteral("<CA>")))
            pen = std::max(0, pen - 1);
        pen = Reduz(pen, a, "|PA");
        if (itensEspeciais)
            ++pen;
        e.penalidadeArmadura = pen;

        // 99 stands for no Dexterity limit, and a missing or unreadable DESTREZA reads as that.
        // The additions below then change nothing in practice.
        int dm = InteiroOu(destreza, 99);
        if (!a.material.isEmpty()) {
            const qsizetype i = a.preco.indexOf(QStringLiteral("|MD"));
            if (i >= 0)
                dm += InteiroOu(a.preco.mid(i + 3, 2), 0);
        }
        if (Uteis::TextBetween(QStringLiteral("CHAB"), QStringLiteral("|"), a.custom).contains(QStringLiteral("269-")))
            dm += 2;
        // Assigned, not compared, since the value from step 1 is just the "no limit" 99. The
        // shield must therefore come after this line.
        e.destrezaMaxima = dm;

        // The closing bar belongs to the search text: without it "<CMAT>5" would also match a
        // material 50. Materials 5 and 11 spare the speed in "Média" armour alone; other weights
        // marked "Reduz" still slow the wearer.
        const bool materialLeve = a.custom.contains(QStringLiteral("<CMAT>5|")) || a.custom.contains(QStringLiteral("<CMAT>11|"));
        PersonagemRegras().deslocamentoReduzido =
            desloca == QLatin1String("Reduz") && !(carga == QString::fromUtf8("Média") && materialLeve);

        const int b = InteiroOu(bonus, 0);
        // The marker is resolved here by whole-number division: a bonus of 5 loses 2 and leaves 3.
        if (A == 99)
            A = b / 2;
        // The plain bonus and the magic bonus go in as two separate benefits, and wear lowers just
        // the first: MAGICO is passed on as it was read.
        Uteis::Beneficio_(QStringLiteral("<BF>|<BTP>3|<CA>") + QString::number(b - A) + QLatin1Char('|'),
                          QStringLiteral("P"), QStringLiteral("BF"), QStringLiteral("ARD_1"), idClasse);
        Uteis::Beneficio_(QStringLiteral("<BF>|<BTP>26|<CA>") + magico + QLatin1Char('|'), QStringLiteral("P"),
                          QStringLiteral("BF"), QStringLiteral("ARD_1"), idClasse);
        GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("ARDInf"),
                   falha + QLatin1Char('|') + penal + QLatin1Char('|') + destreza + QLatin1Char('|') + desloca);
    }

    const TItemUsado es = LeItem(s, QStringLiteral("ID,ID_ITEM,QUEBRAR,PV,CUSTOM"), QStringLiteral("Escudo"));
    e.idEscudo = es.id;
    if (!es.existe) {
        Imagem(s, ImagemDano::Escudo, 0, 0);
        GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("ESCInf"), QString());
        return;
    }
    // The leading dash lets an id at the start of the list match too: "45-12-" becomes "-45-12-".
    // The dashes on both sides keep 145 or 450 from being taken for 45.
    e.escudo45 = (QLatin1Char('-') + Uteis::TextBetween(QStringLiteral("CHAB"), QStringLiteral("|"), es.custom))
                     .contains(QStringLiteral("-45-"));
    const double r = es.razao;
    // The shield has its own stages, gentler than the armour's. At 80 percent P is 1, F is 20 (a
    // quarter, only above 50 percent) and A is 1; beyond 99 percent A is 2, with no halving.
    const int P = r > 40 ? 1 : 0;
    const int F = r > 50 ? int(std::trunc(r / 4)) : 0;
    const int A = r > 99 ? 2 : r > 79 ? 1 : 0;
    // Shield images use indices 3 to 5, after the armour's 0 to 2, and appear only above 50
    // percent.
    if (r > 50)
        Imagem(s, ImagemDano::Escudo, LarguraImagem, r > 99 ? 5 : r > 79 ? 4 : 3);
    else
        Imagem(s, ImagemDano::Escudo, 0, 0);

    const QString falha = Item(es.idItem, "FALHA_ARC");
    const QString penal = Item(es.idItem, "PENALIDADE");
    const QString destreza = Item(es.idItem, "DESTREZA");
    const QString bonus = Item(es.idItem, "BONUS");
    const QString magico = Item(es.idItem, "MAGICO");
    const QString similar = Item(es.idItem, "SIMILAR");

    const bool grande = similar == QLatin1String("Escudo Grande");
    const bool corpo = similar == QLatin1String("Escudo de Corpo");
    // Class 21 is exempt with shields other than "Escudo Grande" and "Escudo de Corpo"; from level
    // 8 the large one is exempt as well and just the body shield causes failure. The flag semFalha
    // of the classes is not consulted for shields.
    const bool semFalha = (fl.leve && !grande && !corpo) || (fl.leve && fl.nivelLeve > 7 && !corpo);
    if (!semFalha)
        Uteis::SetBEN(QStringLiteral("<CFA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("ESC"),
                      QString::number(Reduz(InteiroOu(falha, 0) + F, es, "|FA")), QStringLiteral("P"),
                      QStringLiteral("ESC_1"), dono, 0);

    // Same order as for the armour but without the surcharge for carried items: "-2" with one
    // point of wear is 3, and the "<CA>" mark makes it 2.
    int pen = std::abs(InteiroOu(penal, 0)) + P;
    if (es.custom.contains(QStringLiteral("<CA>")))
        pen = std::max(0, pen - 1);
    e.penalidadeEscudo = Reduz(pen, es, "|PA");

    // A shield with ability 45 sets no Dexterity limit. Otherwise the stricter of the two limits
    // holds: armour 4 and shield 2 give 2, while a shield without a value counts as 99 and leaves
    // the 4.
    if (!e.escudo45) {
        int dm = InteiroOu(destreza, 99);
        if (es.custom.contains(QStringLiteral("<CMAT>5|")))
            dm += 2;
        e.destrezaMaxima = std::min(e.destrezaMaxima, dm);
    }
    GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("ESCInf"),
               falha + QLatin1Char('|') + penal + QLatin1Char('|') + (e.escudo45 ? destreza : QStringLiteral("99")));

    const int b = InteiroOu(bonus, 0);
    // As with the armour, wear is taken from the plain bonus and the magic one is stored beside it
    // untouched.
    Uteis::Beneficio_(QStringLiteral("<BF>|<BTP>19|<CA>") + QString::number(b - A) + QLatin1Char('|'), QStringLiteral("P"),
                      QStringLiteral("BF"), QStringLiteral("ESC_1"), idClasse);
    Uteis::Beneficio_(QStringLiteral("<BF>|<BTP>2|<CA>") + magico + QLatin1Char('|'), QStringLiteral("P"),
                      QStringLiteral("BF"), QStringLiteral("ESC_1"), idClasse);
}

}

// Supplies the two database functions and nothing else; whoever needs forms, actions or images
// sets those members afterwards. The single value is wrapped in a list because Uteis::ServerSave
// takes one value per column.
TServicosCalculo ServicosPadrao()
{
    TServicosCalculo s;
    s.SelectRows = [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
    };
    s.ServerSave = [](const QString &banco, const QString &tabela, const QString &id, const QString &campos,
                      const QString &valor) { return Uteis::ServerSave(banco, tabela, id, campos, QStringList{valor}); };
    return s;
}

// One full pass over the open character. Results are written straight into the shared state as
// each step finishes, so an exception midway leaves the earlier steps applied. The flag
// fichaAlterada is read in several places, to choose whether benefits and fixed hit points are
// gathered again, but is not changed here.
void Calcular(const TServicosCalculo &s)
{
    // Step 1.
    const auto idPer = Inteiro(Sessao().vID_PER);
    // With no character open the run stops before touching the shared state.
    if (!idPer || *idPer == 0)
        return;
    Uteis::Trace(QStringLiteral("TFrmCamPer.Calcular"));
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    TPontosVida &pv = EstadoBeneficios().pv;
    const int opcao = Campanha().vFracoesBBA;
    const QString dono = Uteis::DonoPersonagem();

    // The size's load multiplier is the recalculation's; until it runs the load limits are a
    // Medium biped's, never 0 (the items page showed "Carga Leve (até 0)").
    e.multiplicadorCarga = 1;
    // These figures are built below by adding or by keeping the highest, so each has to start from
    // 0; otherwise a second run would pile up on the first or keep a level the character no longer
    // has.
    r.bba = 0;
    e.baseFort = e.baseRef = e.baseVon = 0;
    e.nivelArcano = e.nivelDivino = e.nivelPsionico = e.nivelManobras = 0;
    e.circuloArcano = e.circuloDivino = e.circuloPsionico = 0;
    e.pontosPoderMax = 0;
    // The feats counted by kind, which prerequisites read ("<NTL>"): nothing else counts
    // them, so a requirement of metamagic feats could never be met.
    e.talentosGuerreiro = e.talentosMetamagicos = e.talentosCriacao = e.talentosMetapsionicos = 0;
    // The ids are collected first so that the types can be requested together. Both loops pass the
    // id through DigitsOnly, which keeps the requested key and the one looked up the same.
    QStringList idsTalentos;
    for (int n = 1; n < e.talentos.size(); ++n)
        idsTalentos << Uteis::DigitsOnly(e.talentos[n].value(ColTalento::Id));
    Regras::PreparaNomes(QStringLiteral("talento"), QStringLiteral("TIPO"), idsTalentos);
    for (int n = 1; n < e.talentos.size(); ++n) {
        const QString id = Uteis::DigitsOnly(e.talentos[n].value(ColTalento::Id));
        if (id.isEmpty())
            continue;
        const QString tipo = Regras::Nome(QStringLiteral("talento"), QStringLiteral("TIPO"), id);
        // "Guerreiro" and "Metapsiônico" have to match the whole text, while the other two kinds
        // are recognised by how the text begins, so a longer description still counts.
        if (tipo == QLatin1String("Guerreiro"))
            ++e.talentosGuerreiro;
        else if (tipo.startsWith(QString::fromUtf8("Metamágico")))
            ++e.talentosMetamagicos;
        else if (tipo.startsWith(QString::fromUtf8("Criação de Item")))
            ++e.talentosCriacao;
        else if (tipo == QString::fromUtf8("Metapsiônico"))
            ++e.talentosMetapsionicos;
    }
    pv.PV_MAX = 0;
    // The fixed hit points (Toughness, the familiar, items) are gathered only by a full run,
    // which starts them from nothing: kept over, a second run would add them again.
    if (e.fichaAlterada)
        pv.PV_BF = 0;
    // 99 means no limit. Armadura replaces it when armour is worn, and a shield can only bring it
    // down.
    e.destrezaMaxima = 99;
    for (ImagemDano i : {ImagemDano::Armadura, ImagemDano::Escudo, ImagemDano::Arma})
        Imagem(s, i, 0, 0);
    // Uteis::ListInsertSorted builds the lists from nothing; a starting "," would stay as
    // an empty first item on some of them.
    e.proficienciaArmas.clear();
    e.proficienciaArmaduras.clear();

    // Step 2.
    e.ultimaClasse = e.niveis.size() > 1 ? e.niveis.last().value(ColNivel::IdClasse) : QString();
    // Has to be 0 before step 3, because ResumoClasses adds the hit points of each level to it.
    pv.PV_DD = 0;
    // The temporary points and PV_DN are not calculated: they come back from the sheet, and an
    // empty or unreadable entry counts as 0.
    pv.PV_TMP = InteiroOu(Ficha(QStringLiteral("Grupo"), QStringLiteral("PV_TMP")), 0);
    pv.PV_DN = InteiroOu(Ficha(QStringLiteral("Grupo"), QStringLiteral("PV_DN")), 0);
    TracePV(QStringLiteral("Recupera PV_TMP e PV_DV do INI PV_MAX="));

    // Step 3.
    ResumoClasses(e, r);
    // A reference, so the caster columns and dice filled in below land directly in the shared
    // table.
    Tabela &t = r.niveisClasse;
    // With template 46 in either slot the points noted per level are dropped and each level counts
    // the number of its class's die instead: three levels of "d8" give 24. It must follow
    // ResumoClasses, which has just summed the noted points.
    if (e.idModelo == QLatin1String("46") || e.idModelo2 == QLatin1String("46")) {
        pv.PV_DD = 0;
        for (int n = 1; n < e.niveis.size(); ++n)
            pv.PV_DD += InteiroOu(Uteis::DigitsOnly(Regras::Nome(QStringLiteral("classe"), QStringLiteral("DV"),
                                                                 e.niveis[n].value(ColNivel::IdClasse))),
                                  0);
    }
    TracePV(QStringLiteral("Soma dos DAdos de Vida PV_DD PV_MAX="));

    // classes[k - 1] belongs to row k of the table. A class that cannot be read still adds an
    // empty record, which keeps the two in step, and no row may be added to or removed from the
    // table after this.
    QVector<Registro> classes;
    for (int k = 1; k < t.size(); ++k)
        classes << Classe(t[k][ColResumoClasse::ID]);

    // Step 4.
    for (int k = 1; k < t.size(); ++k) {
        const Registro &c = classes[k - 1];
        const QString id = t[k][ColResumoClasse::ID];
        for (auto [coluna, save] : {std::pair{"FORT", &e.baseFort}, {"REFL", &e.baseRef}, {"VONT", &e.baseVon}})
            if (c.value(QLatin1String(coluna)) == QLatin1String("12")) {
                // A good save starts at 2. With option 1 that start is given once however many
                // classes have it; otherwise each class adds it. Two classes with good Fortitude
                // start at 2 or at 4.
                if (opcao == 1)
                    *save = 2;
                else
                    *save += 2;
            }
        // Lower case, so the spelling of "Sim" or "SIM" in the rules database makes no difference
        // to the tests below.
        auto v = [&](const char *col) { return c.value(QLatin1String(col)).toLower(); };
        auto arma = [&](const char *codigo) {
            // Read as UTF-8 because "EXÓ" has an accented letter, which a Latin-1 reading would
            // spoil. The armour codes are plain ASCII.
            e.proficienciaArmas = Uteis::ListInsertSorted(QString::fromUtf8(codigo), e.proficienciaArmas);
        };
        auto armadura = [&](const char *codigo) {
            e.proficienciaArmaduras = Uteis::ListInsertSorted(QLatin1String(codigo), e.proficienciaArmaduras);
        };
        if (v("ARM_SIM") == QLatin1String("sim"))
            arma("SIM");
        if (v("ARM_SIM") == QLatin1String("uma"))
            arma("UIM");
        if (v("ARM_COM") == QLatin1String("sim"))
            arma("COM");
        if (v("ARM_COM") == QLatin1String("uma"))
            arma("UOM");
        if (v("ARM_EXO") == QLatin1String("uma"))
            arma("EXÓ");
        // One "lista" in whichever of the three columns brings in the class's weapon list, and the
        // list is read once even if several columns say so.
        if (v("ARM_SIM") == QLatin1String("lista") || v("ARM_COM") == QLatin1String("lista")
            || v("ARM_EXO") == QLatin1String("lista"))
            for (const QString &a : ArmasDaLista(id))
                e.proficienciaArmas = Uteis::ListInsertSorted(a, e.proficienciaArmas);
        if (v("ARM_LEV") == QLatin1String("sim"))
            armadura("LEV");
        if (v("ARM_MED") == QLatin1String("sim"))
            armadura("MED");
        if (v("ARM_PES") == QLatin1String("sim"))
            armadura("PES");
        if (v("ESCUDOS") == QLatin1String("sim"))
            armadura("ESC");
        if (v("ESCUDOS") == QLatin1String("tod"))
            armadura("TSC");
    }

    // Step 5.
    const QString racial = Uteis::GetTag(r.registroRaca, QStringLiteral("RACIAL"));
    // Tests whether the racial text contains the word, so a text with more in it also qualifies.
    // The weapons are added to those from the classes.
    if (racial.contains(QString::fromUtf8("Anão")))
        for (const char *a : {"783", "795"})
            e.proficienciaArmas = Uteis::ListInsertSorted(QLatin1String(a), e.proficienciaArmas);
    if (racial.contains(QStringLiteral("Gnomo")))
        for (const char *a : {"437", "788"})
            e.proficienciaArmas = Uteis::ListInsertSorted(QLatin1String(a), e.proficienciaArmas);

    // Step 6.
    const QString resumo = Uteis::GetTag(e.registroPersonagem, QStringLiteral("RESUMO"));
    // Empty when there is no levels page. Step 11 relies on this to avoid saving a summary without
    // its figures.
    const QString nep = s.niveis ? s.niveis->NEP() : QString();
    // The stored summary is what remembers a death. The new line starts with "Morto: " again and
    // step 11 may save it, so the next run finds the word once more.
    if (resumo.contains(QStringLiteral("Morto"))) {
        e.linhaStatus = QStringLiteral("Morto: ") + nep + QStringLiteral(" - ") + e.nomeRaca;
        if (s.acoes)
            s.acoes->SetaAcao(QStringLiteral("A"), QLatin1String(AcaoMorto), QString());
    } else {
        e.linhaStatus = QStringLiteral("NEP: ") + nep + QStringLiteral(" - ") + e.nomeRaca;
    }

    // Step 7.
    TFlagsClasse flags;
    for (int k = 1; k < t.size(); ++k) {
        const Registro &c = classes[k - 1];
        QStringList &l = t[k];
        // The id is copied because l refers to a row that is being changed in this loop.
        const QString id = l[ColResumoClasse::ID];
        // The rules database writes the die as "d10"; older rows held the bare number.
        l[ColResumoClasse::DV] = QStringLiteral("d") + Uteis::DigitsOnly(c.value(QStringLiteral("DV")));
        // A level that cannot be read counts as 1, although the status line shows the text as it
        // stands.
        const int L = InteiroOu(l[ColResumoClasse::NV], 1);
        e.linhaStatus += QStringLiteral(" - ") + c.value(QStringLiteral("CLASSE")) + QLatin1Char(' ') + l[ColResumoClasse::NV];
        if (id == QLatin1String("2"))
            flags.semFalha = true;
        if (id == QLatin1String("21")) {
            flags.leve = true;
            flags.nivelLeve = L;
        }
        // BBA is the attack bonus reached at twenty levels. 15 at level 7 gives 5.25, and a
        // missing value counts as 10.
        const double B = InteiroOu(c.value(QStringLiteral("BBA")), 10);
        for (auto [coluna, save] : {std::pair{"FORT", &e.baseFort}, {"REFL", &e.baseRef}, {"VONT", &e.baseVon}}) {
            const bool boa = c.value(QLatin1String(coluna)) == QLatin1String("12");
            *save += opcao == 0 ? double(boa ? L / 2 : L / 3) : (boa ? L / 2.0 : L / 3.0);
        }
        // Option 0 cuts each class's share, the others keep the fraction until step 12. BBA 10 at
        // levels 3 and 5 gives 1 + 2 = 3 with option 0, and 1.5 + 2.5 = 4 otherwise. The saves
        // above follow the same rule, with L / 2 for a good save and L / 3 for a poor one.
        r.bba += opcao == 0 ? std::trunc(B * L / 20.0) : B * L / 20.0;

        l[ColResumoClasse::TipoConj].clear();
        l[ColResumoClasse::NivelConj].clear();
        l[ColResumoClasse::Circulo].clear();
        l[ColResumoClasse::AtrConj].clear();
        static const QHash<QString, QString> tipos{{QStringLiteral("Arcanas"), QStringLiteral("A")},
                                                   {QStringLiteral("Divinas"), QStringLiteral("D")},
                                                   {QStringLiteral("Manobras"), QStringLiteral("M")},
                                                   {QString::fromUtf8("Psiônica"), QStringLiteral("P")}};
        // A MAG_TIPO other than these four gives an empty text. The class then has no caster type,
        // and step 15 passes over it.
        const QString tipo = tipos.value(c.value(QStringLiteral("MAG_TIPO")));
        if (!tipo.isEmpty()) {
            l[ColResumoClasse::TipoConj] = tipo;
            // The caster level starts as the class level and step 13 may raise it. The name is
            // taken from the class record here because step 13 compares feat types with it.
            l[ColResumoClasse::NivelConj] = l[ColResumoClasse::NV];
            l[ColResumoClasse::Nome] = c.value(QStringLiteral("CLASSE"));
            l[ColResumoClasse::AtrConj] = c.value(QStringLiteral("MOD_MAG_CD"));
        }
    }

    // Step 8.
    for (const QString *m : {&e.registroModelo, &e.registroModelo2})
        for (auto [campo, save] : {std::pair{"FORTITUDE", &e.baseFort}, {"REFLEXOS", &e.baseRef}, {"VONTADE", &e.baseVon}})
            if (const auto v = Real(Uteis::GetTag(*m, QLatin1String(campo))); v && *v > 0)
                *save += *v;

    // Step 9: halves go to the even neighbour (the default rounding mode).
    GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("BzFort"), QString::number(qint64(std::nearbyint(e.baseFort))));
    GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("BzRef"), QString::number(qint64(std::nearbyint(e.baseRef))));
    GravaFicha(QStringLiteral("Imprimir"), QStringLiteral("BzVon"), QString::number(qint64(std::nearbyint(e.baseVon))));

    // Step 10.
    const QString racialCorpo = InteiroOu(e.idForma, 0) >= 1
        ? Uteis::GetTag(r.registroCorpoAlt, QStringLiteral("RACIAL"))
        : racial;
    // In another form with an id of 1 or more, the body's race decides instead of the character's
    // own. The text must equal "Halfling" exactly. BzFort, BzRef and BzVon were written before
    // this, so the printed bases leave these points out.
    if (racialCorpo == QLatin1String("Halfling")) {
        e.baseFort += 1;
        e.baseRef += 1;
        e.baseVon += 1;
    }

    // Step 11: saved only when the stored text would change, not on every run, and never
    // from a run made before the levels page shows its figures: "NEP:  - " would overwrite
    // the line every member of the campaign reads.
    const QString novoResumo = e.linhaStatus.left(TamanhoResumo);
    // The comparison uses the text already cut to TamanhoResumo. With the uncut line, a long
    // summary would differ from the stored one on every run and be saved each time.
    if (!nep.trimmed().isEmpty() && novoResumo != resumo && s.ServerSave) {
        s.ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QString::number(*idPer),
                     QStringLiteral("RESUMO"), novoResumo);
        // The copy in memory follows the save, so the next run sees no difference. Should the save
        // throw, the copy keeps the old text and the next run tries again.
        e.registroPersonagem = Uteis::SetTag(e.registroPersonagem, QStringLiteral("RESUMO"), novoResumo);
    }

    // Step 12.
    r.bba = std::trunc(r.bba) + e.deslocamentoNegativo;
    // Fractions are cut only now, after classes, templates and race have been summed, and
    // deslocamentoNegativo is added to the whole number.
    e.baseFort = std::trunc(e.baseFort) + e.deslocamentoNegativo;
    e.baseRef = std::trunc(e.baseRef) + e.deslocamentoNegativo;
    e.baseVon = std::trunc(e.baseVon) + e.deslocamentoNegativo;
    // Keeps the base attack as it follows from the classes, apart from r.bba, which remains the
    // working value.
    e.bbaClasse = r.bba;

    // Step 13.
    for (int n = 1; n < e.talentos.size(); ++n) {
        const QStringList &tal = e.talentos[n];
        if (!tal.value(ColTalento::Texto).contains(QStringLiteral("+1 Nv. Classe")))
            continue;
        const QString tipo = tal.value(ColTalento::Tipo);
        if (tipo.isEmpty())
            continue;
        for (int k = 1; k < t.size(); ++k) {
            // Despite the variable's name this is the caster level, not the spell circle. It has
            // to be raised after step 7 filled it and before step 15 derives the circles from it.
            QString &circulo = t[k][ColResumoClasse::NivelConj];
            const int c = InteiroOu(circulo, 0);
            // A feat naming the class raises that class alone; "Ambas" raises each class that
            // already has a caster level. A class at caster level 5 with two such feats ends at 7.
            if (tipo == t[k][ColResumoClasse::Nome])
                circulo = QString::number(c + 1);
            else if (tipo == QLatin1String("Ambas") && c > 0)
                circulo = QString::number(c + 1);
        }
    }

    // Step 14.
    int nivel327 = 0;
    for (int k = 1; k < t.size(); ++k)
        if (t[k][ColResumoClasse::ID] == QLatin1String("327")) {
            // Read after step 13, so feats that raise class 327 are included. Its level alone is
            // the starting value that step 15 may surpass.
            nivel327 = InteiroOu(t[k][ColResumoClasse::NivelConj], 0);
            e.nivelConjCombinado = nivel327;
        }

    // Step 15.
    for (int k = 1; k < t.size(); ++k) {
        QStringList &l = t[k];
        const QString tipo = l[ColResumoClasse::TipoConj];
        if (tipo.isEmpty())
            continue;
        const QString id = l[ColResumoClasse::ID];
        const int circulo = InteiroOu(l[ColResumoClasse::NivelConj], 0);
        // The circle is needed twice: as a number for the highest value of the character, where
        // unreadable text counts as 0, and as the original text for the class's own row.
        const int ad = InteiroOu(Uteis::MaxSpellCircle(id, QString::number(circulo)), 0);
        l[ColResumoClasse::Circulo] = Uteis::MaxSpellCircle(id, QString::number(circulo));
        if (tipo == QLatin1String("A")) {
            // Classes of one kind do not add up: arcane levels 5 and 3 leave nivelArcano at 5. The
            // same holds for the other three kinds.
            e.nivelArcano = std::max(e.nivelArcano, circulo);
            e.circuloArcano = std::max(e.circuloArcano, ad);
            // Class 327 stacks with the best other arcane class: at level 4 beside classes of 5
            // and 3 the combined level is 9.
            if (nivel327 > 0 && id != QLatin1String("327"))
                e.nivelConjCombinado = std::max(e.nivelConjCombinado, circulo + nivel327);
        } else if (tipo == QLatin1String("D")) {
            e.nivelDivino = std::max(e.nivelDivino, circulo);
            e.circuloDivino = std::max(e.circuloDivino, ad);
        } else if (tipo == QLatin1String("P")) {
            e.nivelPsionico = std::max(e.nivelPsionico, circulo);
            e.circuloPsionico = std::max(e.circuloPsionico, ad);
        } else if (tipo == QLatin1String("M")) {
            e.nivelManobras = std::max(e.nivelManobras, circulo);
            // Replaces the circle looked up above with half the level, rounded up: levels 5 and 6
            // both give 3.
            l[ColResumoClasse::Circulo] = QString::number((circulo + 1) / 2);
            e.classesManobra = Uteis::ListInsertSorted(id, e.classesManobra);
            static const QHash<QString, QStringList> disciplinas{
                {QStringLiteral("426"), {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}},
                {QStringLiteral("427"),
                 {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("17")}},
                {QStringLiteral("428"),
                 {QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
                  QStringLiteral("19")}}};
            // A class id without an entry yields an empty list, so it adds no discipline.
            for (const QString &d : disciplinas.value(id))
                e.disciplinas = Uteis::ListInsertSorted(d, e.disciplinas);
        }
    }

    // Class id handed along with the familiar's and the equipment's benefits; 0 when the table has
    // no class row.
    const int primeiraClasse = t.size() > 1 ? InteiroOu(t[1][ColResumoClasse::ID], 0) : 0;

    // Step 16.
    const QString familiar = Ficha(QStringLiteral("Imprimir"), QStringLiteral("Familiar"));
    // Needs the arcane level from step 15: a familiar noted on the sheet gives its master nothing
    // while that level is 0.
    if (e.nivelArcano > 0 && !familiar.isEmpty()) {
        const QString tipo = Uteis::GetTag(familiar, QStringLiteral("ID")).trimmed();
        bool tem = false;
        for (int n = 1; n < e.talentos.size(); ++n)
            tem = tem || e.talentos[n].value(ColTalento::Id) == QLatin1String("339");
        // The feat table outlives the run, so feat 339 is added only when no row has it; otherwise
        // each run would append another.
        if (!tem) {
            QStringList l(ColTalento::Colunas);
            l[ColTalento::Id] = QStringLiteral("339");
            l[ColTalento::Origem] = QStringLiteral("Familiar");
            l[ColTalento::Texto] = QString::fromUtf8("Prontidão");
            l[ColTalento::Edita] = QStringLiteral("N");
            e.talentos.append(l);
        }
        if (tipo == QLatin1String("542")) {
            // With the other fixed hit points: a run that does not gather them keeps them all.
            if (e.fichaAlterada)
                pv.PV_BF += 3;
        } else if (const std::optional<Regras::TBonusFamiliar> dom = Regras::BonusFamiliarMestre(tipo))
            Uteis::SetBEN(dom->tipo, dom->idTp, QStringLiteral("BF"), QStringLiteral("CUM"), QString::number(dom->valor),
                          QStringLiteral("P"), QStringLiteral("Familiar"), dono, primeiraClasse);
    }

    // Step 17: the printed values as formulas' inputs while the benefits are gathered.
    if (e.fichaAlterada) {
        static const char *const chaves[] = {"For", "Des", "Con", "Int", "Sab", "Car"};
        // An entry that is missing or no number reads as a score of 10 and a modifier of 0. The
        // modifier's key is the score's with a "B" in front, as in "For" and "BFor".
        for (int i = 0; i < 6; ++i) {
            r.atributos[i] = InteiroOu(Ficha(QStringLiteral("Imprimir"), QLatin1String(chaves[i])), 10);
            r.modificadores[i] =
                InteiroOu(Ficha(QStringLiteral("Imprimir"), QLatin1Char('B') + QLatin1String(chaves[i])), 0);
        }
        // Every source's rows stored in one transaction of the rules database: one write
        // of the file instead of one per row.
        Uteis::TLoteBeneficios lote;
        // The batch opened above lasts until the end of this block, so it spans the rows of both
        // templates and those of SepararBeneficios. A template without a benefits text is passed
        // over.
        for (auto [registro, id] : {std::pair{&e.registroModelo, &e.idModelo}, {&e.registroModelo2, &e.idModelo2}}) {
            const QString ben = Uteis::GetTag(*registro, QStringLiteral("BENEFICIOS"));
            if (!ben.trimmed().isEmpty())
                Uteis::Beneficio_(ben, QStringLiteral("P"), QStringLiteral("BF"), QStringLiteral("MOD_") + *id, 0);
        }
        Uteis::SepararBeneficios();
    }

    // Step 18: ranks of skill 21, Knowledge (religion), help turning (action 22).
    for (int n = 1; n < e.pericias.size(); ++n) {
        const QStringList &p = e.pericias[n];
        // More than 4 ranks are needed: "4,5" qualifies through the decimal comma, "4" does not,
        // and an unreadable value counts as 0.
        const double graduacoes = Real(p.value(ColPericia::Graduacoes)).value_or(0);
        if (graduacoes <= 4)
            continue;
        const QString id = p.value(ColPericia::Id).trimmed();
        // Skill 3 has an effect only together with feat 20, whose class text is set to "2". As a
        // fixed text and not an increment, it stays the same however often the run is repeated.
        if (id == QLatin1String("3")) {
            for (int k = 1; k < e.talentos.size(); ++k)
                if (e.talentos[k].value(ColTalento::Id) == QLatin1String("20"))
                    e.talentos[k][ColTalento::TextoClasse] = QStringLiteral("2");
        } else if (id == QLatin1String("21")) {
            Uteis::SetBEN(QString::fromUtf8("<AÇA>"), QStringLiteral("22"), QStringLiteral("BF"), QStringLiteral("SIN"),
                          QStringLiteral("2"), QStringLiteral("P"), QStringLiteral("SIN_21"), dono, 0);
        }
    }

    // Step 19.
    static const char *const nomes[] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
    // Positions 0 to 5 are For, Des, Con, Int, Sab and Car, and steps 20 to 22 address the scores
    // by these numbers. The values are fetched anew each run, so the deductions below do not
    // accumulate.
    for (int i = 0; i < 6; ++i)
        e.atributosBase[i] = Atributos::GetAtrib(QLatin1String(nomes[i]), s.niveis);

    // Step 20.
    bool maculaLeve = false;
    // Having class 276 or 327 softens the loss: with MAC 5 Wisdom drops by 2 and Constitution
    // stays, while other characters lose 5 from each.
    for (int k = 1; k < t.size(); ++k)
        maculaLeve = maculaLeve || t[k][ColResumoClasse::ID] == QLatin1String("276")
            || t[k][ColResumoClasse::ID] == QLatin1String("327");
    if (maculaLeve) {
        e.atributosBase[4] -= e.MAC / 2;
    } else {
        e.atributosBase[2] -= e.MAC;
        e.atributosBase[4] -= e.MAC;
    }

    // Step 21.
    static const char *const marcas[] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};
    // Comes after step 20 on purpose of order: a score marked "N" by either template ends at
    // exactly 10, whatever was deducted before, and 10 carries no modifier.
    for (const QString *m : {&e.registroModelo, &e.registroModelo2})
        for (int i = 0; i < 6; ++i)
            if (Uteis::GetTag(*m, QLatin1String(marcas[i])).contains(QLatin1Char('N')))
                e.atributosBase[i] = 10;

    // Step 22.
    if (e.nivelPsionico > 0) {
        for (int k = 1; k < t.size(); ++k) {
            const QStringList &l = t[k];
            if (l[ColResumoClasse::TipoConj] != QLatin1String("P"))
                continue;
            const int nv = InteiroOu(l[ColResumoClasse::NV], 1);
            const QString atr = l[ColResumoClasse::AtrConj];
            // A class whose casting ability is none of these three is skipped altogether,
            // including its PODER points.
            const int i = atr == QLatin1String("Int") ? 3 : atr == QLatin1String("Sab") ? 4 : atr == QLatin1String("Car") ? 5 : -1;
            if (i < 0)
                continue;
            const int poder = InteiroOu(Poder(l[ColResumoClasse::ID], nv), 0);
            // Half the modifier per class level, cut toward zero: modifier 3 at level 5 adds 7,
            // and -1 at level 5 takes off 2. The class level is used, so the caster levels gained
            // in step 13 do not count here.
            e.pontosPoderMax += poder + int(std::trunc(Uteis::AbilityModifier(e.atributosBase[i]) * 0.5 * nv));
        }
        // What is left today comes from the sheet; without a readable entry the character has the
        // full maximum, which is why the sum has to be finished first.
        e.pontosPoder = InteiroOu(Ficha(QStringLiteral("Dia"), QStringLiteral("PP")), e.pontosPoderMax);
    }

    // Step 23.
    Armadura(s, flags, primeiraClasse);

    // Step 24.
    int maior = 0;
    // Only classes marked "S" are compared with each other. An "N" class neither raises the top
    // level nor can be penalised.
    for (int k = 1; k < t.size(); ++k)
        if (t[k][ColResumoClasse::Penalidade] == QLatin1String("S"))
            maior = std::max(maior, InteiroOu(t[k][ColResumoClasse::NV], 1));
    int penalidade = 0;
    // One level of distance is tolerated. Marked classes at levels 6, 5 and 3 cost 20, for the
    // last one alone; two classes that far behind would cost 40.
    for (int k = 1; k < t.size(); ++k)
        if (t[k][ColResumoClasse::Penalidade] == QLatin1String("S") && InteiroOu(t[k][ColResumoClasse::NV], 1) < maior - 1)
            penalidade += 20;
    if (penalidade > 0)
        GravaFicha(QStringLiteral("Niveis"), QStringLiteral("Penalidade"), QString::number(penalidade));
    // Called for either outcome, so that the page learns when the penalty has ended as well.
    if (s.niveis)
        s.niveis->MostraInfPen(penalidade > 0);

    // Step 25.
    Uteis::Trace(QStringLiteral("TFrmCamPer.Calcular_End"));
}

}
