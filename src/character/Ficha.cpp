/*
 * Gives typed access to a character sheet stored as text under sections and keys. A getter fetches
 * its text through Texto and converts it with the FormaFicha helpers; a setter formats its value
 * and hands it to SetTexto, and those two methods alone talk to the store. Values are not cached
 * here, so each read asks the store again. Text that cannot be converted gives a default, and an
 * absent level, talent or language record gives nullopt. Records with several fields are lists
 * ended by bars or runs of tags, where the field order is part of the format.
 */
#include "Ficha.h"

#include "RegistrosFicha.h"
#include "Stores.h"
#include "Tags.h"

#include <QLocale>

namespace FormaFicha {

// The whole trimmed text must be a number that fits an int: " 7 " gives 7, while "7a", "3.5",
// empty text and an overflowing value give padrao.
int Inteiro(const QString &texto, int padrao)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// Zero counts as positive: 0 gives +0, 3 gives +3, and -2 keeps the sign that number() writes.
QString ComSinal(int n)
{
    return (n >= 0 ? QStringLiteral("+") : QString()) + QString::number(n);
}

// Accepts comma or point as the decimal mark: "1,75" and "1.75" both give 1.75. Thousands
// separators are not understood, since "1.234,5" becomes "1.234.5", fails to convert and gives
// padrao.
double Decimal(const QString &texto, double padrao)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : padrao;
}

// Two decimals at all times, with a comma whatever the system's locale: 1.5 gives "1,50". Decimal
// reads this form back, though only to the two places kept.
QString TextoDecimal(double v)
{
    return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Only the words True and False count, in either case of letters. Anything else, "1" included,
// gives padrao, so a caller's default also decides for malformed text.
bool Flag(const QString &texto, bool padrao)
{
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return padrao;
}

QString TextoFlag(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// Drops empty items, so "a, ,b" gives two items. Positions therefore carry no meaning here; use
// the bar form for records whose fields are found by index.
QStringList ListaVirgula(const QString &texto)
{
    QStringList r;
    for (const QString &i : texto.split(QLatin1Char(',')))
        if (!i.trimmed().isEmpty())
            r << i.trimmed();
    return r;
}

QString TextoListaVirgula(const QStringList &itens)
{
    return itens.join(QLatin1Char(','));
}

// The bar ends a field rather than separating two, so the empty piece after a final bar is removed
// and empty fields elsewhere stay: "a||" gives "a" and an empty field. Text without the final bar
// is read as well, "a|b" giving two fields.
QStringList ListaBarra(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    QStringList r = texto.split(QLatin1Char('|'));
    if (texto.endsWith(QLatin1Char('|')))
        r.removeLast();
    return r;
}

// Ends each item with a bar, the last one too, which lets ListaBarra recover a trailing empty
// field. An item must not contain a bar itself, or it would be read back as two fields and shift
// those after it.
QString TextoListaBarra(const QStringList &itens)
{
    QString r;
    for (const QString &i : itens)
        r += i + QLatin1Char('|');
    return r;
}

QString Tag(const QString &texto, const QString &tag)
{
    return Uteis::GetTag(texto, tag);
}

// Writes the pairs in the order given, with nothing between them. A pair with an empty value still
// gets its opening and closing tag.
QString TextoTags(const QList<QPair<QString, QString>> &tags)
{
    QString r;
    for (const auto &[t, v] : tags)
        r += QLatin1Char('<') + t + QLatin1Char('>') + v + QStringLiteral("</") + t + QLatin1Char('>');
    return r;
}

}

namespace {

const char *const kPersona = "Persona";
const char *const kNiveis = "Niveis";

// Section and key names with accents, such as Raça and Nível, are UTF-8 bytes in the source; read
// as Latin-1 they would become different names and miss their entries.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Pads to at least two digits: 3 gives "03", 12 stays "12", and 100 is not cut.
QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Zero stands for "no id": empty, unreadable, negative and overflowing text all give 0, so callers
// need just one test.
qint64 id(const QString &t)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

// Index 0 to 5 selects the ability, and the key names are built from these stems: index 1 gives
// Des for the printed score, BDes for the printed modifier and Des22 for the inherent bonus.
const char *const kAtributosFicha[] = {"For", "Des", "Con", "Int", "Sab", "Car"};

}

// Works on the shared sheet store; the other constructor takes any store, and every method behaves
// the same on either.
TFicha::TFicha()
    : m_s(Uteis::Store(Uteis::Doc::Ficha))
{
}

TFicha::TFicha(IniStore &store)
    : m_s(store)
{
}

QString TFicha::Texto(const QString &secao, const QString &chave, const QString &padrao) const
{
    return Uteis::MemIniOp(m_s, QStringLiteral("L"), secao, chave, padrao);
}

void TFicha::SetTexto(const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(m_s, QStringLiteral("G"), secao, chave, valor);
}

// The default is applied after the conversion, so it covers text that is present but is not a
// whole number.
int TFicha::Inteiro(const QString &secao, const QString &chave, int padrao) const
{
    return FormaFicha::Inteiro(Texto(secao, chave), padrao);
}

void TFicha::SetInteiro(const QString &secao, const QString &chave, int valor)
{
    SetTexto(secao, chave, QString::number(valor));
}

bool TFicha::Flag(const QString &secao, const QString &chave, bool padrao) const
{
    return FormaFicha::Flag(Texto(secao, chave), padrao);
}

void TFicha::SetFlag(const QString &secao, const QString &chave, bool valor)
{
    SetTexto(secao, chave, FormaFicha::TextoFlag(valor));
}

// Reads as 4, not 0, when no usable number is stored.
int TFicha::Tamanho() const { return Inteiro(s(kPersona), QStringLiteral("Tamanho"), 4); }
void TFicha::SetTamanho(int passo) { SetInteiro(s(kPersona), QStringLiteral("Tamanho"), passo); }

// eixo becomes part of the key, so axis 2 is stored as Tendencia2. It is not range-checked; an
// axis never written reads as 1.
int TFicha::Tendencia(int eixo) const
{
    return Inteiro(s(kPersona), QStringLiteral("Tendencia%1").arg(eixo), 1);
}

void TFicha::SetTendencia(int eixo, int valor)
{
    SetInteiro(s(kPersona), QStringLiteral("Tendencia%1").arg(eixo), valor);
}

// pool is itself the key within Persona, next to Tamanho, Idade and the others. A pool with one of
// those names would read or overwrite that field.
int TFicha::Pontos(const QString &pool) const { return Inteiro(s(kPersona), pool, 0); }
void TFicha::SetPontos(const QString &pool, int valor) { SetInteiro(s(kPersona), pool, valor); }
int TFicha::Sexo() const { return Inteiro(s(kPersona), QStringLiteral("Sexo"), 0); }
int TFicha::Idade() const { return Inteiro(s(kPersona), QStringLiteral("Idade"), 0); }
double TFicha::Altura() const { return FormaFicha::Decimal(Texto(s(kPersona), QStringLiteral("Altura")), 0); }
int TFicha::Peso() const { return Inteiro(s(kPersona), QStringLiteral("Peso"), 0); }
QStringList TFicha::Dominios() const { return FormaFicha::ListaVirgula(Texto(s(kPersona), QStringLiteral("Dominios"))); }
bool TFicha::CargaPO() const { return Flag(s(kPersona), QStringLiteral("CargaPO"), false); }

qint64 TFicha::IdRaca() const { return id(Texto(s("Raça"), QStringLiteral("ID_RAC"))); }
qint64 TFicha::IdMonstroRaca() const { return id(Texto(s("Raça"), QStringLiteral("ID_MON"))); }
qint64 TFicha::IdForma() const { return id(Texto(QStringLiteral("Forma"), QStringLiteral("ID_FRM"))); }
QString TFicha::TipoForma() const { return Texto(QStringLiteral("Forma"), QStringLiteral("TIPO")); }
int TFicha::NivelForma() const { return Inteiro(QStringLiteral("Forma"), QStringLiteral("FRM_NV"), 0); }
bool TFicha::FormaAtiva() const { return Flag(QStringLiteral("Forma"), QStringLiteral("Ativa"), false); }

// Only 2 selects the second template; any other n reads the first. NivelModelo follows the same
// rule, so id and level stay paired for the same n.
qint64 TFicha::IdModelo(int n) const
{
    return id(Texto(QStringLiteral("Modelo"), n == 2 ? QStringLiteral("ID_MOD2") : QStringLiteral("ID_MOD")));
}

int TFicha::NivelModelo(int n) const
{
    return Inteiro(QStringLiteral("Modelo"), n == 2 ? QStringLiteral("MOD_NV2") : QStringLiteral("MOD_NV"), 0);
}

int TFicha::Nivel() const { return Inteiro(s(kNiveis), s("Nível"), 1); }
void TFicha::SetNivel(int nivel) { SetInteiro(s(kNiveis), s("Nível"), nivel); }
int TFicha::XP() const { return Inteiro(s(kNiveis), QStringLiteral("XP"), 0); }
void TFicha::SetXP(int xp) { SetInteiro(s(kNiveis), QStringLiteral("XP"), xp); }
QStringList TFicha::XPs() const { return FormaFicha::ListaBarra(Texto(s(kNiveis), QStringLiteral("XPs"))); }
int TFicha::Maximo() const { return Inteiro(s(kNiveis), QStringLiteral("Maximo"), 0); }

// Takes the larger of the two stored numbers: 1 and 3 give 3. A missing one counts as 0, so a
// negative result needs both to be negative.
int TFicha::Ajuste() const
{
    return std::max(Inteiro(s(kNiveis), QStringLiteral("Ajuste"), 0), Inteiro(s(kNiveis), QStringLiteral("Ajustado"), 0));
}

int TFicha::Simulado() const { return Inteiro(s(kNiveis), QStringLiteral("Simulado"), 1); }
bool TFicha::TemSimulado() const { return Flag(s(kNiveis), QStringLiteral("TemSimulado"), false); }

// The fields are class id, class level, class name and hit points: "12|3|Mago|5|" gives id 12,
// level 3, Mago and 5. value() returns empty text past the end, so a shorter record still loads,
// with blanks and zeros for what it lacks. nullopt means that no text is stored for level n.
std::optional<TNivelFicha> TFicha::NivelClasse(int n) const
{
    const QString v = Texto(s(kNiveis), RegistroNivel::Chave(n));
    if (v.isEmpty())
        return std::nullopt;
    const QStringList c = FormaFicha::ListaBarra(v);
    TNivelFicha r;
    r.idClasse = c.value(0);
    r.nivelClasse = FormaFicha::Inteiro(c.value(1), 0);
    r.classe = c.value(2);
    r.pv = FormaFicha::Inteiro(c.value(3), 0);
    return r;
}

// Must write the same four fields in the order NivelClasse reads them; a new field belongs at the
// end so that stored records keep their positions.
void TFicha::SetNivelClasse(int n, const TNivelFicha &v)
{
    SetTexto(s(kNiveis), RegistroNivel::Chave(n),
             FormaFicha::TextoListaBarra({v.idClasse, QString::number(v.nivelClasse), v.classe, QString::number(v.pv)}));
}

// Holds six scores in the order of kAtributosFicha. A missing or unreadable score becomes 0, not
// an average 10, so a chave that was never written gives six zeros.
std::array<int, 6> TFicha::Atributos(const QString &chave) const
{
    const QStringList c = FormaFicha::ListaBarra(Texto(s(kNiveis), chave));
    std::array<int, 6> r{};
    for (int i = 0; i < 6; ++i)
        r[i] = FormaFicha::Inteiro(c.value(i), 0);
    return r;
}

void TFicha::SetAtributos(const QString &chave, const std::array<int, 6> &v)
{
    QStringList c;
    for (int x : v)
        c << QString::number(x);
    SetTexto(s(kNiveis), chave, FormaFicha::TextoListaBarra(c));
}

int TFicha::BonusInerente(int atributo) const
{
    // Guards the table access below; an index outside 0 to 5 simply has no bonus.
    if (atributo < 0 || atributo > 5)
        return 0;
    return Inteiro(s(kNiveis), QLatin1String(kAtributosFicha[atributo]) + QStringLiteral("22"), 0);
}

int TFicha::Int22Nv() const { return Inteiro(s(kNiveis), QStringLiteral("Int22Nv"), 99); }
int TFicha::Penalidade() const { return Inteiro(s(kNiveis), QStringLiteral("Penalidade"), 0); }

int TFicha::NumPRC() const { return Inteiro(s("Perícias"), QStringLiteral("NumPRC"), 0); }

// Returns the raw fields, and an empty list when nothing is stored. Callers should read them with
// value(), as the length is not checked here.
QStringList TFicha::Pericia(int n) const
{
    return FormaFicha::ListaBarra(Texto(s("Perícias"), RegistroPericia::Chave(n)));
}

// The tag record is decoded by RegistroTalento, while SetTalento writes the tags itself; a change
// to the tag names has to be made in both places.
std::optional<TTalentoFicha> TFicha::Talento(int n) const
{
    const QString v = Texto(QStringLiteral("Talentos"), RegistroTalento::Chave(n));
    if (v.isEmpty())
        return std::nullopt;
    const RegistroTalento::TCampos c = RegistroTalento::Decodifica(v);
    return TTalentoFicha{c.id, c.tal, c.tp, c.idTB, c.dv};
}

void TFicha::SetTalento(int n, const TTalentoFicha &t)
{
    SetTexto(QStringLiteral("Talentos"), RegistroTalento::Chave(n),
             FormaFicha::TextoTags({{QStringLiteral("ID"), t.id},
                                    {QStringLiteral("TAL"), t.tal},
                                    {QStringLiteral("TP"), t.tp},
                                    {QStringLiteral("ID_TB"), t.idTB},
                                    {QStringLiteral("DV"), t.dv}}));
}

// The stored text has two shapes. With a bar it is a chosen language, with id, name and origin as
// fields. Without one the language is still to be chosen and the whole text is the origin, leaving
// id and nome empty.
std::optional<TIdiomaFicha> TFicha::Idioma(int n) const
{
    const QString v = Texto(QStringLiteral("Idioma"), QStringLiteral("IDM_") + doisDigitos(n));
    if (v.isEmpty())
        return std::nullopt;
    TIdiomaFicha r;
    r.escolhido = v.contains(QLatin1Char('|'));
    if (r.escolhido) {
        const QStringList c = FormaFicha::ListaBarra(v);
        r.id = c.value(0);
        r.nome = c.value(1);
        r.origem = c.value(2);
    } else {
        r.origem = v;
    }
    return r;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and callers share one list.
const QStringList &TFicha::Espacos()
{
    static const QStringList e = QString::fromUtf8("Cabeça,Olhos,Pescoço,Ombros,Torso,TorsoSobre,Cintura,Braço,Mãos,"
                                                   "Dedo1,Dedo2,Pés,Escudo")
                                     .split(QLatin1Char(','));
    return e;
}

QString TFicha::Espaco(const QString &slot) const { return Texto(QStringLiteral("Espaco"), slot); }

int TFicha::QtdAtaques() const { return Inteiro(QStringLiteral("Ataques"), QStringLiteral("QTD"), 0); }

// Attack 3 is read from ATQ_03. With no such entry the list is empty.
QStringList TFicha::Ataque(int n) const
{
    return FormaFicha::ListaBarra(Texto(QStringLiteral("Ataques"), QStringLiteral("ATQ_") + doisDigitos(n)));
}

// The key joins source and spell id with an underscore, so the same spell has a separate count for
// each source. The result stays text, and a stored "0" is returned as such: only empty text falls
// back to padrao.
QString TFicha::UsosRestantes(const QString &fonte, const QString &idMagia, const QString &padrao) const
{
    const QString v = Texto(QStringLiteral("Magias"), fonte + QLatin1Char('_') + idMagia);
    return v.isEmpty() ? padrao : v;
}

QStringList TFicha::MagiasConhecidas() const
{
    return FormaFicha::ListaVirgula(Texto(QStringLiteral("Magias"), QStringLiteral("Conhecidas")));
}

// Ten counters, read by position from 0 to 9. A shorter list is filled up with zeros, so a class
// with no entry for the day shows nothing cast.
std::array<int, 10> TFicha::ConjuradasHoje(const QString &idClasse) const
{
    const QStringList c = FormaFicha::ListaBarra(Texto(QStringLiteral("Dia"), QStringLiteral("Conj_") + idClasse));
    std::array<int, 10> r{};
    for (int i = 0; i < 10; ++i)
        r[i] = FormaFicha::Inteiro(c.value(i), 0);
    return r;
}

int TFicha::UsosTalentoHoje(const QString &idTalento, int padrao) const
{
    return Inteiro(QStringLiteral("Dia"), QStringLiteral("TAL_") + idTalento, padrao);
}

int TFicha::PP(int padrao) const { return Inteiro(QStringLiteral("Dia"), QStringLiteral("PP"), padrao); }

QString TFicha::BonusMestre() const { return Texto(QStringLiteral("Grupo"), QStringLiteral("Bonus")); }

// Keeps only the text before the first space: "Ana 12" gives "Ana". Text without a space is
// returned whole.
QString TFicha::Jogador() const
{
    return Texto(QStringLiteral("Grupo"), QStringLiteral("Player")).section(QLatin1Char(' '), 0, 0);
}

int TFicha::PV_TMP() const { return Inteiro(QStringLiteral("Grupo"), QStringLiteral("PV_TMP"), 0); }
void TFicha::SetPV_TMP(int v) { SetInteiro(QStringLiteral("Grupo"), QStringLiteral("PV_TMP"), v); }
int TFicha::PV_DN() const { return Inteiro(QStringLiteral("Grupo"), QStringLiteral("PV_DN"), 0); }
void TFicha::SetPV_DN(int v) { SetInteiro(QStringLiteral("Grupo"), QStringLiteral("PV_DN"), v); }

// An unset or out-of-range ability gives 10 here and 0 in ModificadorImpresso, which agree with
// each other: a score of 10 carries no modifier.
int TFicha::AtributoImpresso(int atributo) const
{
    if (atributo < 0 || atributo > 5)
        return 10;
    return Inteiro(QStringLiteral("Imprimir"), QLatin1String(kAtributosFicha[atributo]), 10);
}

// The modifier is read from its own stored key and not worked out from the printed score, so
// whoever changes one has to store the other too.
int TFicha::ModificadorImpresso(int atributo) const
{
    if (atributo < 0 || atributo > 5)
        return 0;
    return Inteiro(QStringLiteral("Imprimir"), QLatin1Char('B') + QLatin1String(kAtributosFicha[atributo]), 0);
}
