/*
 * Judges a requirement text such as "<NV>6|<TAL>5,ou,9|" against the loaded character.
 * CheckPrereqs passes it to checa, which unfolds some alternatives into two texts, and
 * DescribePrereqs runs a text through the tag table until a check fails. The checks read
 * EstadoPersonagem, PersonagemRegras and the character document, and add what is missing to one
 * shared report. That report must be seeded before the check and read after it, and CheckPrereqs
 * trims it in place. LigaPrereqs hooks the yes-or-no form into the rest of the rules code.
 */
#include "Prerequisitos.h"

#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "IBancoRegras.h"
#include "IFormNiveis.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "TextosRegras.h"

#include <QStringList>
#include <array>
#include <functional>
#include <iterator>

namespace Uteis {

namespace {

// A whole number, or nothing: ids are parsed before they reach any look-up or comparison.
bool inteiroRequisito(const QString &t, qlonglong &n)
{
    bool ok = false;
    // On failure n becomes 0, not its former value, so callers that need another fallback must
    // look at the result.
    n = t.trimmed().toLongLong(&ok);
    return ok;
}

qlonglong inteiroOu0(const QString &t)
{
    qlonglong n = 0;
    return inteiroRequisito(t, n) ? n : 0;
}

// Numbers of a value that may carry letters ("A3", "Guerreiro 4"): its digits only.
int digitos(const QString &t)
{
    // Nine digits always fit an int, so the cut prevents overflow. A text without digits gives 0,
    // which a character's value of 0 or more meets.
    return int(inteiroOu0(DigitsOnly(t).left(9)));
}

// Ranks are written with a decimal comma or point; anything else counts 0.
double decimal(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

QString celula(const QStringList &l, int c)
{
    // Rows may be shorter than the column asked for; those cells read as "".
    return c < l.size() ? l[c] : QString();
}

// An empty report means that no one wants one, and entries are dropped. A caller who wants the
// reasons puts a one-character seed in first, which CheckPrereqs cuts off again.
void relata(const QString &entrada)
{
    QString &r = RelatorioPrereqs();
    if (!r.isEmpty())
        r += entrada;
}

// A list value with its "," appended, split, blanks dropped.
QStringList lista(const QString &valor)
{
    QStringList itens;
    // The appended comma only yields one more empty piece, which is dropped like any other: "5,,7"
    // gives "5" and "7".
    for (const QString &i : (valor + QLatin1Char(',')).split(QLatin1Char(',')))
        if (!i.trimmed().isEmpty())
            itens << i.trimmed();
    return itens;
}

// A list whose "ou" elements join their neighbours into alternatives: each group is met
// when one of its members is. Missing members of failed groups are reported.
bool grupos(const QStringList &itens, const std::function<bool(const QString &)> &tem,
            const std::function<void(const QString &)> &falta)
{
    // "5,ou,9,12" becomes the groups {5, 9} and {12}: the character needs 12 and at least one of 5
    // and 9.
    QList<QStringList> gs;
    bool junta = false;
    for (const QString &i : itens) {
        if (i.compare(QLatin1String("ou"), Qt::CaseInsensitive) == 0) {
            // An "ou" at the very start has no left neighbour to join and is ignored.
            junta = !gs.isEmpty();
            continue;
        }
        if (junta)
            gs.last() << i;
        else
            gs << QStringList{i};
        junta = false;
    }
    bool ok = true;
    // All groups are gone through even after a failure, so the report names what each failed group
    // lacks. A list with no groups counts as met.
    for (const QStringList &g : gs) {
        bool algum = false;
        for (const QString &i : g)
            algum = algum || tem(i);
        if (!algum) {
            ok = false;
            for (const QString &i : g)
                falta(i);
        }
    }
    return ok;
}

// --- The character's values.

bool temTalento(qlonglong id)
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const QString ids = QString::number(id);
    // Row 0 is skipped here and in the other tables read from 1.
    for (int r = 1; r < e.talentos.size(); ++r) {
        const QStringList &l = e.talentos[r];
        // Stops at the first row above the effective level, which relies on the rows standing in
        // ascending order of DV.
        if (inteiroOu0(celula(l, ColTalento::DV)) > e.nivelEfetivo)
            break;
        qlonglong idLinha = 0;
        if ((inteiroRequisito(celula(l, ColTalento::Id), idLinha) && idLinha == id) ||
            ListContains(ids, e.PerAllTal, true, true, true))
            return true;
    }
    return false;
}

bool temQualidade(qlonglong id)
{
    for (const QStringList &l : EstadoPersonagem().qualidadesEspeciais) {
        qlonglong n = 0;
        if (inteiroRequisito(celula(l, ColQualidade::Id), n) && n == id)
            return true;
    }
    return false;
}

// One element of a "<PRC>" list taken apart: "12[4](Arcano)" gives id 12, ranks "4" and speciality
// "Arcano".
struct ItemPericia {
    qlonglong id = 0;
    bool idOk = false;
    QString graduacoes;
    QString especialidade;
    bool comEspecialidade = false;
};

ItemPericia itemPericia(const QString &t)
{
    ItemPericia p;
    // Marks where the id ends. Each bracket found pulls it back to the earlier position, so ranks
    // and speciality may come in either order.
    qsizetype fim = t.size();
    const qsizetype a = t.indexOf(QLatin1Char('('));
    if (a >= 0) {
        const qsizetype f = t.indexOf(QLatin1Char(')'), a);
        // A bracket that is never closed takes the rest of the text, up to the length limit.
        p.especialidade = t.mid(a + 1, (f < 0 ? t.size() : f) - a - 1).left(100);
        p.comEspecialidade = true;
        fim = std::min(fim, a);
    }
    const qsizetype b = t.indexOf(QLatin1Char('['));
    if (b >= 0) {
        const qsizetype f = t.indexOf(QLatin1Char(']'), b);
        p.graduacoes = t.mid(b + 1, (f < 0 ? t.size() : f) - b - 1).left(10).trimmed();
        fim = std::min(fim, b);
    }
    p.idOk = inteiroRequisito(t.left(fim), p.id);
    return p;
}

bool temPericia(const ItemPericia &p)
{
    if (!p.idOk)
        return false;
    // A requirement without a speciality becomes "" and so matches only rows whose own speciality
    // is empty.
    const QString esp = p.especialidade.trimmed().toLower();
    for (int r = 1; r < EstadoPersonagem().pericias.size(); ++r) {
        const QStringList &l = EstadoPersonagem().pericias[r];
        qlonglong id = 0;
        if (!inteiroRequisito(celula(l, ColPericia::Id), id) || id != p.id)
            continue;
        if (celula(l, 2).trimmed().toLower() != esp)
            continue;
        // Unwritten ranks count as 0, so the skill's row alone is then enough. If the ranks fall
        // short the search goes on, as a later row may hold the same skill.
        if (decimal(celula(l, ColPericia::Graduacoes)) >= decimal(p.graduacoes))
            return true;
    }
    return false;
}

int nivelNaClasse(qlonglong id, bool &tem)
{
    int total = 0;
    // Presence is kept apart from the total, so that a class row with level 0 still counts as
    // having the class.
    tem = false;
    const QVector<QStringList> &t = PersonagemRegras().niveisClasse;
    for (int r = 1; r < t.size(); ++r) {
        qlonglong c = 0;
        if (inteiroRequisito(celula(t[r], ColResumoClasse::ID), c) && c == id) {
            tem = true;
            // Several rows of the same class add up.
            total += int(inteiroOu0(celula(t[r], ColResumoClasse::NV)));
        }
    }
    return total;
}

bool eixo(QChar digito, const QString &palavra, const char *a, const char *b, const char *c)
{
    const QString pa = QString::fromUtf8(a), pb = QString::fromUtf8(b), pc = QString::fromUtf8(c);
    // Codes 1 to 3 ask for one word, 4 and 5 refuse one, and 0 accepts all. On the law axis 4
    // means not "Leal" and 5 means not "Caótico"; an unknown code is never met.
    switch (digito.unicode()) {
    case '0': return true;
    case '1': return palavra == pa;
    case '2': return palavra == pb;
    case '3': return palavra == pc;
    case '4': return palavra != pa;
    case '5': return palavra != pc;
    default: return false;
    }
}

// The size text a "<TAM>" value accepts, as a comma list of size words.
QString textoTamanho(const QString &valor)
{
    static const QString tamanhos =
        QStringLiteral("minúsculo,diminuto,miúdo,pequeno,médio,grande,enorme,imenso,colossal,colossal+");
    const qsizetype v = valor.indexOf(QLatin1Char(','));
    if (v < 0)
        return valor.trimmed().toLower();
    const QString tam = valor.left(v).trimmed().toLower();
    const QString mod = valor.mid(v + 1).trimmed().toLower();
    // Commas around both sides make this a whole-word search, so "colossal" and "colossal+" are
    // told apart. The comma added in front shifts the text by one and the one in the pattern
    // shifts it back, so onde is also the word's start in tamanhos.
    const qsizetype onde = (QLatin1Char(',') + tamanhos + QLatin1Char(',')).indexOf(QLatin1Char(',') + tam + QLatin1Char(','));
    if (tam.isEmpty() || onde < 0)
        return tam;
    // "médio,ou menor" keeps the list from its start through "médio".
    if (mod == QLatin1String("ou menor"))
        return tamanhos.left(onde + tam.size());
    // "grande,ou maior" keeps the list from "grande" to its end.
    if (mod == QLatin1String("ou maior"))
        return tamanhos.mid(onde);
    return tam;
}

QString nomeSexo(int n)
{
    static const char *const nomes[] = {"Assexuado", "Feminino", "Hermafrodita", "Indefinido", "Masculino"};
    return n >= 0 && n <= 4 ? QString::fromUtf8(nomes[n]) : QString();
}

int sexo()
{
    // A missing entry reads as 0, the first name in nomeSexo. A text that is no number gives -1,
    // which has no name.
    qlonglong n = -1;
    return inteiroRequisito(MemIniOp(Doc::Ficha, QStringLiteral("L"), QStringLiteral("Persona"), QStringLiteral("Sexo"),
                            QStringLiteral("0")),
                   n)
               ? int(n)
               : -1;
}

// --- One tag each; true when met. Only tags present in the text are asked.

using Checa = bool (*)(const QString &valor);

bool mac(const QString &v)
{
    const int n = digitos(v);
    const int atual = EstadoPersonagem().MAC;
    // Written whether or not the requirement is met, as it shows both values.
    relata(QStringLiteral("Valor de Mácula: %1 Atual: %2, ").arg(n).arg(atual));
    return atual >= n;
}

bool tal(const QString &v)
{
    return grupos(
        lista(v),
        [](const QString &i) {
            qlonglong id = 0;
            return inteiroRequisito(i, id) && temTalento(id);
        },
        [](const QString &i) {
            qlonglong id = 0;
            // The name is looked up only for the report; without one the raw element is shown.
            const QString nome = inteiroRequisito(i, id) ? FeatLookup(QString::number(id), QStringLiteral("TALENTO"), QString())
                                                : QString();
            relata(QStringLiteral("Talento: ") + (nome.isEmpty() ? i : nome) + QStringLiteral(", "));
        });
}

bool esp(const QString &v)
{
    bool achou = false;
    // One special quality out of the list is enough, and an empty list fails. Those tried before a
    // hit are still reported.
    for (const QString &i : lista(v)) {
        if (achou)
            break;
        qlonglong id = 0;
        achou = inteiroRequisito(i, id) && temQualidade(id);
        if (!achou)
            relata(QStringLiteral("Especial: ") + i + QStringLiteral(", "));
    }
    return achou;
}

bool prc(const QString &v)
{
    QString l = v;
    const qsizetype pv = l.indexOf(QLatin1Char(';'));
    // The first ";" counts as a comma, so "3[2];5[4]" asks for two skills.
    if (pv >= 0)
        l[pv] = QLatin1Char(',');
    return grupos(
        lista(l), [](const QString &i) { return temPericia(itemPericia(i)); },
        [](const QString &i) {
            const ItemPericia p = itemPericia(i);
            const QString nome =
                p.idOk ? Regras::Nome(QStringLiteral("pericias"), QStringLiteral("PERICIA"), QString::number(p.id)) : i;
            QString e = QStringLiteral("Perícia: ") + nome + QLatin1Char(' ');
            if (p.comEspecialidade)
                e += QLatin1Char('(') + p.especialidade + QStringLiteral(") ");
            relata(e + (p.graduacoes.isEmpty() ? QStringLiteral("0") : p.graduacoes) + QStringLiteral(" Graduações, "));
        });
}

bool rac(const QString &v)
{
    const QStringList itens = lista(v);
    const QString racial = GetTag(PersonagemRegras().registroRaca, QStringLiteral("RACIAL")).toLower();
    const QString nome = EstadoPersonagem().nomeRaca.toLower();
    for (const QString &i : itens) {
        // A part of the word is enough, in either the race's RACIAL tag or its name, and one
        // matching element meets the whole list.
        const QString w = i.toLower();
        if (racial.contains(w) || nome.contains(w))
            return true;
    }
    relata(QStringLiteral("Raça: ") + (itens.isEmpty() ? QString() : itens.last()) + QStringLiteral(", "));
    return false;
}

bool idm(const QString &v)
{
    const Tabela &t = EstadoPersonagem().idiomas;
    for (const QString &i : lista(v)) {
        // Elements without digits, such as "ou", ask for nothing. The numbered ones must all be
        // known, and the first missing one ends the check.
        if (DigitsOnly(i).isEmpty())
            continue;
        qlonglong id = 0;
        bool tem = false;
        if (inteiroRequisito(i, id)) {
            for (int r = 1; r < t.size() && !tem; ++r) {
                qlonglong n = 0;
                tem = inteiroRequisito(celula(t[r], ColIdioma::Id), n) && n == id;
            }
        }
        if (!tem) {
            relata(QStringLiteral("Idioma: ") + i + QStringLiteral(", "));
            return false;
        }
    }
    return true;
}

bool tam(const QString &v)
{
    const QString meu = SizeName(PersonagemRegras().tamanho).toLower();
    // The character's size word is searched in the words textoTamanho accepts; a size without a
    // name fails.
    const bool ok = !meu.isEmpty() && ListContains(meu, textoTamanho(v), true, false, false);
    if (!ok)
        relata(QStringLiteral("Tamanho: ") + v + QStringLiteral(", "));
    return ok;
}

bool ten(const QString &v)
{
    QString d = v.trimmed();
    // "1ou1" becomes "11" with alternativa set, lawful or good, while a plain "11" asks for both.
    // The "ou" must go before the digits are read by position.
    const qsizetype ou = d.indexOf(QLatin1String("ou"));
    const bool alternativa = ou >= 0;
    if (alternativa)
        d.remove(ou, 2);
    d.remove(QLatin1Char(' '));
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The first digit judges law and the second morals; a missing digit fails its axis.
    const bool lei = d.size() > 0 && eixo(d[0], e.tendenciaLei, "Leal", "Neutro", "Caótico");
    const auto moral = [&] { return d.size() > 1 && eixo(d[1], e.tendenciaMoral, "Bom", "Neutro", "Mau"); };
    const bool ok = alternativa ? (lei || moral()) : (lei && moral());
    if (!ok)
        relata(QStringLiteral("Tendência Incompatível, "));
    return ok;
}

bool arm(const QString &v)
{
    qlonglong id = 0;
    const bool ok = inteiroRequisito(v, id) && ListContains(QString::number(id), EstadoPersonagem().PerAllItm, true, true, true);
    if (!ok)
        relata(QStringLiteral("Possuir a Arma ") +
               (inteiroRequisito(v, id) ? ItemLookup(QString::number(id), QStringLiteral("ITEM"), QString()) : v) +
               QStringLiteral(", "));
    return ok;
}

bool org(const QString &v)
{
    qlonglong id = 0;
    const bool idOk = inteiroRequisito(v, id);
    const bool ok = idOk && ListContains(QString::number(id), EstadoPersonagem().organizacoes, true, true, true);
    if (!ok)
        relata(QStringLiteral("Associar-se a ") +
               (idOk ? Regras::Nome(QStringLiteral("listas"), QStringLiteral("NOME"), QString::number(id)) : QString()) +
               QStringLiteral(" (Organização na guia de Personagem), "));
    return ok;
}

bool div(const QString &v)
{
    qlonglong id = 0;
    // The character's deity is held as a name, so the id is turned into one before they are
    // compared.
    const QString nome =
        inteiroRequisito(v, id) ? Regras::Nome(QStringLiteral("divindade"), QStringLiteral("NOME"), QString::number(id)) : QString();
    // A deity the rules database does not know is no deity the character can follow.
    const bool ok = !nome.isEmpty() && nome == EstadoPersonagem().divindade;
    if (!ok)
        relata(QStringLiteral("Ser devoto de ") + nome + QStringLiteral(" (Divindade Patrona na guia de Personagem), "));
    return ok;
}

bool cla(const QString &v)
{
    const qsizetype b = v.indexOf(QLatin1Char('['));
    const QString idTexto = (b < 0 ? v : v.left(b)).trimmed();
    // A tag without a class id asks for nothing.
    if (idTexto.isEmpty())
        return true;
    // Without brackets one level is enough: "7" asks for level 1 and "7[5]" for level 5. Brackets
    // with no readable number ask for 0, and then having the class suffices.
    int exigido = 1;
    if (b >= 0) {
        const qsizetype f = v.indexOf(QLatin1Char(']'), b);
        exigido = int(inteiroOu0(v.mid(b + 1, (f < 0 ? v.size() : f) - b - 1)));
    }
    qlonglong id = 0;
    bool tem = false;
    int nivel = inteiroRequisito(idTexto, id) ? nivelNaClasse(id, tem) : 0;
    // Class 6 gains half the levels of classes 427 and 430 taken together, rounded down: 3 and 2
    // add 2. Their presence goes into x and is not used, so the character must still have class 6
    // itself.
    if (id == 6) {
        bool x = false;
        const int extra = nivelNaClasse(427, x) + nivelNaClasse(430, x);
        if (extra > 0)
            nivel += extra / 2;
    }
    const bool ok = tem && nivel >= exigido;
    if (!ok)
        relata(QString::number(exigido) + QStringLiteral(" níveis na classe ") +
               Regras::Nome(QStringLiteral("classe"), QStringLiteral("CLASSE"), QString::number(id)) +
               QStringLiteral(", "));
    return ok;
}

bool nv(const QString &v)
{
    const int n = digitos(v);
    const bool ok = PersonagemRegras().nivel >= n;
    if (!ok)
        relata(QString::number(n) + QStringLiteral("º níveis de personagem, "));
    return ok;
}

bool bba(const QString &v)
{
    const int n = digitos(v);
    const bool ok = PersonagemRegras().bba >= n;
    if (!ok)
        relata(QStringLiteral("Bônus Base de Ataque: %1, ").arg(n));
    return ok;
}

// "A" arcane, else "D" divine, else "Q" either; true without any of the three.
bool porTipo(const QString &v, int arcano, int divino, int psionico, const QString &a, const QString &d,
             const QString &q, const QString &p, const QString &fim)
{
    const int n = digitos(v);
    QString prefixo;
    bool ok = true;
    // The letters are searched as capitals and anywhere in the value, and the first branch that
    // matches decides alone.
    if (v.contains(QLatin1Char('A'))) {
        ok = arcano >= n;
        prefixo = a;
    } else if (v.contains(QLatin1Char('D'))) {
        ok = divino >= n;
        prefixo = d;
    } else if (v.contains(QLatin1Char('Q'))) {
        ok = arcano >= n || divino >= n;
        prefixo = q;
    } else if (v.contains(QLatin1Char('P'))) {
        // Psionic: the manifester level, or the highest power level.
        ok = psionico >= n;
        prefixo = p;
    }
    if (!ok)
        relata(prefixo + QString::number(n) + fim);
    return ok;
}

bool ncj(const QString &v)
{
    // Caster levels go through the shared test here; mcc does the same with the highest circles.
    const TEstadoPersonagem &e = EstadoPersonagem();
    return porTipo(v, e.nivelArcano, e.nivelDivino, e.nivelPsionico, QStringLiteral("Nível de Conjurador Arcano: "),
                   QStringLiteral("Nível de Conjurador Divino: "), QStringLiteral("Nível de Conjurador: "),
                   QStringLiteral("Nível de Manifestante: "), QStringLiteral(", "));
}

bool mcc(const QString &v)
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    return porTipo(v, e.circuloArcano, e.circuloDivino, e.circuloPsionico, QStringLiteral("Conjurar Magias Arcanas de "),
                   QStringLiteral("Conjurar Magias Divinas de "), QStringLiteral("Conjurar Magias de "),
                   QStringLiteral("Manifestar Poderes de "), QStringLiteral("º Circulo, "));
}

bool ntl(const QString &v)
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const int n = digitos(v);
    int tem = 0;
    QString fim;
    if (v.contains(QStringLiteral("Guerreiro"))) {
        tem = e.talentosGuerreiro;
        fim = QStringLiteral(" Talentos de Guerreiro, ");
    } else if (v.contains(QStringLiteral("Metamágico"))) {
        tem = e.talentosMetamagicos;
        fim = QStringLiteral(" Talentos Metamágicos, ");
    } else if (v.contains(QStringLiteral("Criação de Item"))) {
        tem = e.talentosCriacao;
        fim = QStringLiteral(" Talentos de Criação de Item, ");
    } else if (v.contains(QStringLiteral("Metam/CriaItem"))) {
        // Either kind counts here, so the two totals are added: 1 metamagic and 2 item creation
        // feats meet a demand for 3.
        tem = e.talentosMetamagicos + e.talentosCriacao;
        fim = QStringLiteral(" Talentos Metamágicos ou de Criação de Item, ");
    } else if (v.contains(QStringLiteral("Metapsiônico"))) {
        tem = e.talentosMetapsionicos;
        fim = QStringLiteral(" Talentos Metapsiônicos, ");
    } else {
        // A kind of feat not listed above is not checked and counts as met.
        return true;
    }
    if (tem >= n)
        return true;
    relata(QString::number(n) + fim);
    return false;
}

// The ability's index is a template parameter because the tag table holds plain function pointers,
// which cannot carry it. It picks both the score and the name, so the two must keep the same
// order.
template <int A>
bool atributo(const QString &v)
{
    static const char *const nomes[] = {"Força ", "Destreza ", "Constituição ", "Inteligência ", "Sabedoria ",
                                        "Carisma "};
    const int n = digitos(v);
    if (EstadoPersonagem().atributosBase[A] >= n)
        return true;
    relata(QString::fromUtf8(nomes[A]) + QString::number(n) + QStringLiteral(" ou maior, "));
    return false;
}

// Fortitude with Constitution, Reflex with Dexterity, Will with Wisdom.
template <int S>
bool resistencia(const QString &v)
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const std::array<int, 6> &m = PersonagemRegras().modificadores;
    // The modifiers follow the order of the names in atributo: 1 is Dexterity, 2 Constitution, 4
    // Wisdom. A base of 3 with a modifier of 2 meets a demand for 5.
    const double total = S == 0 ? e.baseFort + m[2] : S == 1 ? e.baseRef + m[1] : e.baseVon + m[4];
    const int n = digitos(v);
    if (total >= n)
        return true;
    static const char *const nomes[] = {"Fortitude ", "Reflexos ", "Vontade "};
    relata(QString::fromUtf8(nomes[S]) + QString::number(n) + QStringLiteral(" ou maior, "));
    return false;
}

bool sex(const QString &v)
{
    const QString nome = nomeSexo(sexo());
    // A sex without a known name cannot be held against the character, so it passes. Otherwise the
    // word must match exactly, capitals included.
    if (nome.isEmpty() || nome == v.trimmed())
        return true;
    relata(QStringLiteral("Sexo: ") + v + QStringLiteral(", "));
    return false;
}

bool sim(bool ok, const char *entrada)
{
    if (!ok)
        relata(QString::fromUtf8(entrada));
    return ok;
}

bool rm(const QString &) { return sim(EstadoPersonagem().resistenciaMagia > 0, "Possuir Resistência à Magia, "); }
bool rd(const QString &) { return sim(!EstadoPersonagem().reducaoDano.trimmed().isEmpty(), "Possuir Redução de Dano, "); }

bool pnv(const QString &)
{
    bool ok = PersonagemRegras().nivel == 1;
    // While the levels form is set and has a feat row selected, that row's DV decides instead of
    // the character's present level. A level 5 character may so still fill a level 1 row.
    if (const IFormNiveis *f = FormNiveisPrereqs()) {
        const int linha = f->LinhaTalentoSelecionada();
        if (linha > 0)
            ok = inteiroOu0(f->CelulaTalento(ColTalento::DV, linha)) == 1;
    }
    return sim(ok, "Apenas para o 1º Nível, ");
}

bool voo(const QString &)
{
    const Tabela &m = PersonagemRegras().movimento;
    // A missing row or cell reads as "" and so as speed 0, which fails.
    const QString voo = LinhaMovimento::Fixo < m.size() ? celula(m[LinhaMovimento::Fixo], 3) : QString();
    return sim(decimal(voo) > 0, "Possuir Deslocamento Voo, ");
}

bool can(const QString &)
{
    // Taken from the character document's print section, where a missing entry counts as 0 and
    // fails.
    const QString ca =
        MemIniOp(Doc::Ficha, QStringLiteral("L"), QStringLiteral("Imprimir"), QStringLiteral("CA_NAT"), QStringLiteral("0"));
    return sim(inteiroOu0(ca) > 0, "Possuir CA Natural, ");
}

bool dom(const QString &v)
{
    // One of the listed domains is enough; the report shows the whole value.
    for (const QString &i : lista(v)) {
        qlonglong id = 0;
        if (inteiroRequisito(i, id) && ListContains(QString::number(id), EstadoPersonagem().dominios, true, true, true))
            return true;
    }
    relata(QStringLiteral("Domínio de Clérigo: ") + v + QStringLiteral(", "));
    return false;
}

// Pairs a tag, brackets included, with its check. The brackets keep "<FOR>" from being found in
// "<FORT>".
struct Etiqueta {
    const char *tag;
    Checa checa;
};

// The order decides which failure is reported when several would fail.
const Etiqueta etiquetas[] = {
    {"<MAC>", mac},   {"<TAL>", tal},   {"<ESP>", esp},   {"<PRC>", prc},           {"<RAC>", rac},
    {"<IDM>", idm},   {"<TAM>", tam},   {"<TEN>", ten},   {"<ARM>", arm},           {"<ORG>", org},
    {"<DIV>", div},   {"<CLA>", cla},   {"<NV>", nv},     {"<BBA>", bba},           {"<NCJ>", ncj},
    {"<MCC>", mcc},   {"<NTL>", ntl},   {"<FOR>", atributo<0>}, {"<DES>", atributo<1>}, {"<CON>", atributo<2>},
    {"<INT>", atributo<3>}, {"<SAB>", atributo<4>}, {"<CAR>", atributo<5>}, {"<FORT>", resistencia<0>},
    {"<REF>", resistencia<1>}, {"<VON>", resistencia<2>}, {"<SEX>", sex}, {"<RM>", rm}, {"<RD>", rd},
    {"<PNV>", pnv},   {"<VOO>", voo},   {"<CAN>", can},   {"<DOM>", dom},
};
// Has to be changed together with the table, so an entry lost or added by accident stops the
// build.
static_assert(std::size(etiquetas) == 33);

// Drops the list's last element from the end of a head ("<TAL>5,1" -> "<TAL>5,").
QString semUltimo(QString t)
{
    while (!t.isEmpty() && !t.endsWith(QLatin1Char(',')) && !t.endsWith(QLatin1Char('>')))
        t.chop(1);
    return t;
}

// Drops the first element of a tail ("2,7|" -> "7|"); a "|" met first stays.
QString semPrimeiro(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] != QLatin1Char(',') && t[i] != QLatin1Char('|'))
        ++i;
    // The comma goes with the dropped element, but a "|" has to stay because it closes the tag.
    if (i < t.size() && t[i] == QLatin1Char(','))
        ++i;
    return t.mid(i);
}

QString removePrimeiroRequisito(QString t, const QString &parte)
{
    const qsizetype i = t.indexOf(parte);
    // Only the first occurrence goes; a part that is not there leaves the text unchanged.
    if (i >= 0 && !parte.isEmpty())
        t.remove(i, parte.size());
    return t;
}

bool checa(const QString &s, const QString &dono)
{
    static const QString ouEsp = QStringLiteral("|ou<ESP>");
    static const QString ou = QStringLiteral(",ou,");
    // A special quality may replace the tag before it. "<TAL>5|ou<ESP>8|<NV>3|" is tried as
    // "<TAL>5|<NV>3|" and then as "<ESP>8|<NV>3|", so tags that follow apply to both.
    if (s.contains(ouEsp)) {
        const QString x = QStringLiteral("<ESP>") + TagValue(QStringLiteral("<ESP>"), s) + QLatin1Char('|');
        const QString primeira = removePrimeiroRequisito(removePrimeiroRequisito(s, QStringLiteral("ou") + x), x);
        const qsizetype ix = s.indexOf(x);
        const QString segunda = ix < 0 ? QString() : s.mid(ix);
        // The second text is tried only if the first fails, and the first one's entries then stay
        // in the report even when the second passes.
        return DescribePrereqs(primeira, dono) || DescribePrereqs(segunda, dono);
    }
    // An alignment's "ou" belongs to its own check, so such texts go on whole, as do those with no
    // ",ou," to unfold.
    if ((s.contains(QLatin1String("<TEN>")) && s.contains(QLatin1String("ou"))) || !s.contains(ou))
        return DescribePrereqs(s, dono);

    const QString valorTal = TagValue(QStringLiteral("<TAL>"), s);
    const bool porTal = valorTal.contains(ou);
    QString x, resto;
    if (porTal) {
        x = QStringLiteral("<TAL>") + valorTal + QLatin1Char('|');
        // The rest of the text is joined to both alternatives later, so its tags bind either way.
        resto = removePrimeiroRequisito(s, x);
    } else {
        x = QStringLiteral("<PRC>") + TagValue(QStringLiteral("<PRC>"), s) + QStringLiteral(",|");
        resto = removePrimeiroRequisito(s, x);
        const qsizetype pv = resto.indexOf(QLatin1Char(';'));
        if (pv >= 0)
            resto[pv] = QLatin1Char(',');
    }
    const qsizetype o = x.indexOf(ou);
    // The ",ou," stands in some other tag's value, which goes to that tag's check unsplit.
    if (o < 0)
        return DescribePrereqs(s, dono);
    const QString antes = x.left(o + 1);
    const QString depois = x.mid(o + ou.size());
    const QString cabeca = x.left(o);
    // Leaves out the element right of the "ou": "<TAL>5,1,ou,2,7|" gives "<TAL>5,1,7|". A second
    // "ou" further on stays and is left to grupos.
    QString primeira = antes + semPrimeiro(depois) + resto;
    // With nothing after the dropped element a comma is left before the bar: "<TAL>5,ou,2|" gives
    // "<TAL>5,|", mended here to "<TAL>5|".
    const qsizetype vb = primeira.indexOf(QLatin1String(",|"));
    if (vb >= 0)
        primeira.replace(vb, 2, QStringLiteral("|"));
    // Leaves out the element left of the "ou" instead: the same "<TAL>5,1,ou,2,7|" gives
    // "<TAL>5,2,7|".
    const QString segunda = semUltimo(cabeca) + depois + resto;
    return DescribePrereqs(primeira, dono) || DescribePrereqs(segunda, dono);
}

}

// One text for the whole process, handed out by reference. Each check appends to it, so two
// evaluations that both want a report must not be mixed.
QString &RelatorioPrereqs()
{
    static QString r;
    return r;
}

// Null until the levels form puts itself here, and pnv copes with null. The pointer is not owned
// by this code, so whoever sets it must take it back before the form is destroyed.
IFormNiveis *&FormNiveisPrereqs()
{
    static IFormNiveis *f = nullptr;
    return f;
}

bool DescribePrereqs(const QString &texto, const QString &dono)
{
    // Only the owner "P" is checked; any other owner, or a blank text, counts as meeting
    // everything.
    if (dono != QLatin1String("P") || texto.trimmed().isEmpty())
        return true;
    for (const Etiqueta &e : etiquetas) {
        const QString tag = QString::fromLatin1(e.tag);
        // The table is searched for in the text, not the other way round, so a tag missing from
        // the table is passed over without a word.
        if (!texto.contains(tag))
            continue;
        // Leaves at the first failure, so the report covers one failed tag, not all of them.
        if (!e.checa(TagValue(tag, texto)))
            return false;
    }
    return true;
}

TResultadoPrereqs CheckPrereqs(const QString &texto, const QString &dono)
{
    TResultadoPrereqs r;
    r.atende = checa(texto, dono);
    // The seed goes, and the ", " after the last entry.
    QString &rel = RelatorioPrereqs();
    // Seed "x" and entry "Sexo: Feminino, " become "Sexo: Feminino". Three characters or fewer
    // cannot hold the seed, the ", " and any text, so they give "". The shared report itself is
    // shortened, so it has to be seeded anew before another check.
    rel = rel.size() > 3 ? rel.mid(1, rel.size() - 3) : QString();
    r.relatorio = rel;
    return r;
}

QString FeatPrereqs(const QString &tipo, const QString &preRequisitos)
{
    // Put first: a tag is read at its first occurrence, so a lower "<NV>" in the row
    // cannot undo it.
    if (tipo.contains(QString::fromUtf8("Épico"), Qt::CaseInsensitive))
        return QStringLiteral("<NV>21|") + preRequisitos;
    return preRequisitos;
}

// Writes the class's required skills in the form itemPericia reads. Rows 12 with 4 ranks and type
// "Arcano", and 7 with 2 ranks and no type, give "<PRC>12[4](Arcano),7[2]|".
QString ClassSkillPrereqs(const QString &idClasse)
{
    qlonglong id = 0;
    if (!inteiroRequisito(idClasse, id))
        return QString();
    QString itens;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral(
            "Select ID_PRC, EXIGIDO, TIPO From classe_prc Where EXIGIDO > 0 and ID_CLA = ? Order By ID"));
        q.bind(1, id);
        while (q.step()) {
            const QString tipo = q.texto(2);
            itens += q.texto(0) + QLatin1Char('[') + q.texto(1) + QLatin1Char(']') +
                     (tipo.isEmpty() ? QStringLiteral(",") : QLatin1Char('(') + tipo + QStringLiteral("),"));
        }
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
        // DescribePrereqs counts an empty text as met, so after a failed read the class asks for
        // no skills. The failure itself is logged just above.
        return QString();
    }
    if (itens.isEmpty())
        return QString();
    // Every row ends in a comma, and the last one goes before the closing bar.
    itens.chop(1);
    return QStringLiteral("<PRC>") + itens + QLatin1Char('|');
}

void LigaPrereqs()
{
    TLigacoesRegras &l = LigacoesRegras();
    l.checaPrereqs = [](const QString &prerequisitos, const QString &alvo) {
        // Clearing the report removes any seed, so these checks collect no reasons, and nothing
        // from an earlier one is left behind.
        RelatorioPrereqs().clear();
        return CheckPrereqs(prerequisitos, alvo).atende;
    };
    l.prereqsPericias = [](const QString &idClasse) { return ClassSkillPrereqs(idClasse); };
}

}
