/*
 * Maps typed scene data to sections and keys of an INI store. The small helpers at the top hold
 * the store operations; the layer functions join them with the row readers and writers, so a list
 * goes from rows to structs and back in one call. Fog, events, walls and images are rewritten
 * whole and numbered from 0, while board texts are changed one by one and keep their numbers. The
 * store passed in is the only state.
 */
#include "Documento.h"

#include "Campos.h"

#include <Stores.h>

namespace Cena {

namespace {

// The operation letters given to MemIniOp: L reads a key, G writes it, D deletes it and E erases a
// whole section.
const QString L = QStringLiteral("L"), G = QStringLiteral("G"), D = QStringLiteral("D"), E = QStringLiteral("E");
const QString GERAL = QStringLiteral("Geral");
const QString QTD = QStringLiteral("QTD");

QString le(IniStore &s, const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(s, L, secao, chave);
}

void poe(IniStore &s, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(s, G, secao, chave, valor);
}

// The comparison is exact: "true", "1" or an empty value reads false.
bool verdade(IniStore &s, const QString &secao, const QString &chave)
{
    return le(s, secao, chave) == QLatin1String("True");
}

int inteiroDe(IniStore &s, const QString &secao, const QString &chave, int padrao)
{
    return Inteiro(le(s, secao, chave), padrao);
}

// Reads rows "0" to n - 1 in order. The reader also gets the row's index, which the fog rows use
// as a default.
template <typename T, typename Ler>
QList<T> leCamada(IniStore &s, const QString &secao, Ler ler)
{
    QList<T> out;
    const int n = Quantidade(s, secao);
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(ler(le(s, secao, QString::number(i)), i));
    return out;
}

template <typename T, typename Escrever>
void gravaCamada(IniStore &s, const QString &secao, const QList<T> &linhas, Escrever escrever)
{
    // Erasing comes first: going from five rows to three would otherwise leave the old rows "3"
    // and "4" in the section.
    Uteis::MemIniOp(s, E, secao, QString());
    poe(s, secao, QTD, QString::number(linhas.size()));
    for (qsizetype i = 0; i < linhas.size(); ++i)
        poe(s, secao, QString::number(i), escrever(linhas[i]));
}

// The layers that travel with a library scene, named without the slot. Both directions of the copy
// use this list, so a layer added here is saved and loaded alike.
const QStringList &camadasBiblioteca()
{
    static const QStringList c{QStringLiteral("Fog"), QStringLiteral("Even"), QStringLiteral("Paredes"),
                               QStringLiteral("Imagens")};
    return c;
}

}

const QStringList &Cenas()
{
    static const QStringList c{QStringLiteral("Cena1"), QStringLiteral("Cena2"), QStringLiteral("Cena3")};
    return c;
}

// Returns the stored text as it is; it is not checked against Cenas().
QString CenaDefinida(IniStore &s) { return le(s, GERAL, QStringLiteral("Cena")); }
void DefineCena(IniStore &s, const QString &cena) { poe(s, GERAL, QStringLiteral("Cena"), cena); }
bool Aberta(IniStore &s) { return verdade(s, GERAL, QStringLiteral("Open")); }
void Abre(IniStore &s, bool aberta) { poe(s, GERAL, QStringLiteral("Open"), Verdade(aberta)); }

const QString &Marcador()
{
    static const QString m = QStringLiteral("Marcador de Segurança");
    return m;
}

// Marca writes the same text that is compared here, so changing Marcador() makes stores marked
// earlier read as unmarked.
bool TemMarcador(IniStore &s) { return le(s, GERAL, QStringLiteral("Seguranca")) == Marcador(); }
void Marca(IniStore &s) { poe(s, GERAL, QStringLiteral("Seguranca"), Marcador()); }

// Each number falls back on its own, so one unreadable key doesn't spoil the others. The defaults
// repeat those of the Cenario struct, apart from the size, which the caller gives.
Cenario LeCenario(IniStore &s, const QString &cena, int larguraPadrao, int alturaPadrao)
{
    Cenario c;
    c.link = le(s, cena, QStringLiteral("link"));
    c.largura = inteiroDe(s, cena, QStringLiteral("Width"), larguraPadrao);
    c.altura = inteiroDe(s, cena, QStringLiteral("Heigth"), alturaPadrao);
    c.esquerda = inteiroDe(s, cena, QStringLiteral("Left"), 0);
    c.topo = inteiroDe(s, cena, QStringLiteral("Top"), 0);
    // Compared with "False" and not read through verdade, so a slot without this key keeps its
    // grid on.
    c.usaGrade = le(s, cena, QStringLiteral("UsaGrade")) != QLatin1String("False");
    c.grade = inteiroDe(s, cena, QStringLiteral("Grade"), 30);
    c.corR = inteiroDe(s, cena, QStringLiteral("CorR"), 0);
    c.corG = inteiroDe(s, cena, QStringLiteral("CorG"), 255);
    c.corB = inteiroDe(s, cena, QStringLiteral("CorB"), 0);
    c.corA = inteiroDe(s, cena, QStringLiteral("CorA"), 0);
    c.trava = verdade(s, cena, QStringLiteral("Trava"));
    c.exede = verdade(s, cena, QStringLiteral("EXEDE"));
    c.verLog = verdade(s, cena, QStringLiteral("VerLog"));
    c.comLuz = le(s, cena, QStringLiteral("Luz")) == QLatin1String("ComLuz");
    return c;
}

void GravaCenario(IniStore &s, const QString &cena, const Cenario &c, const QString &cenaAtual)
{
    poe(s, cena, QStringLiteral("link"), c.link);
    poe(s, cena, QStringLiteral("Width"), QString::number(c.largura));
    poe(s, cena, QStringLiteral("Heigth"), QString::number(c.altura));
    poe(s, cena, QStringLiteral("Left"), QString::number(c.esquerda));
    poe(s, cena, QStringLiteral("Top"), QString::number(c.topo));
    poe(s, cena, QStringLiteral("UsaGrade"), Verdade(c.usaGrade));
    poe(s, cena, QStringLiteral("Grade"), QString::number(c.grade));
    poe(s, cena, QStringLiteral("CorR"), QString::number(c.corR));
    poe(s, cena, QStringLiteral("CorG"), QString::number(c.corG));
    poe(s, cena, QStringLiteral("CorB"), QString::number(c.corB));
    poe(s, cena, QStringLiteral("CorA"), QString::number(c.corA));
    poe(s, cena, QStringLiteral("Trava"), Verdade(c.trava));
    poe(s, cena, QStringLiteral("EXEDE"), Verdade(c.exede));
    poe(s, cena, QStringLiteral("Luz"), c.comLuz ? QStringLiteral("ComLuz") : QStringLiteral("SemLuz"));
    // Goes to cenaAtual: saving Cena2 while Cena1 is current changes VerLog in Cena1's section and
    // leaves Cena2's as it was.
    GravaVerLog(s, cenaAtual, c.verLog);
}

void GravaVerLog(IniStore &s, const QString &cenaAtual, bool verLog)
{
    poe(s, cenaAtual, QStringLiteral("VerLog"), Verdade(verLog));
}

int Quantidade(IniStore &s, const QString &secao)
{
    const int n = inteiroDe(s, secao, QTD, 0);
    if (n <= 0)
        return 0;
    // The QTD key is counted too, so a section with n rows has n + 1 keys and its true count
    // passes uncut. The cap also bounds the reserve in leCamada.
    return int(std::min<qsizetype>(n, s.doc.keys(secao).size()));
}

QList<Nevoa> LeNevoas(IniStore &s, const QString &cena)
{
    // Passes the index on, unlike the other layers, because LeNevoa uses it for fields that don't
    // read as numbers.
    return leCamada<Nevoa>(s, Secao(QStringLiteral("Fog"), cena), [](const QString &l, int i) { return LeNevoa(l, i); });
}

void GravaNevoas(IniStore &s, const QString &cena, const QList<Nevoa> &linhas)
{
    gravaCamada(s, Secao(QStringLiteral("Fog"), cena), linhas, EscreveNevoa);
}

QList<Evento> LeEventos(IniStore &s, const QString &cena)
{
    return leCamada<Evento>(s, Secao(QStringLiteral("Even"), cena), [](const QString &l, int) { return LeEvento(l); });
}

void GravaEventos(IniStore &s, const QString &cena, const QList<Evento> &linhas)
{
    gravaCamada(s, Secao(QStringLiteral("Even"), cena), linhas, EscreveEvento);
}

QList<Parede> LeParedes(IniStore &s, const QString &cena)
{
    return leCamada<Parede>(s, Secao(QStringLiteral("Paredes"), cena), [](const QString &l, int) { return LeParede(l); });
}

void GravaParedes(IniStore &s, const QString &cena, const QList<Parede> &linhas)
{
    gravaCamada(s, Secao(QStringLiteral("Paredes"), cena), linhas, EscreveParede);
}

QList<Imagem> LeImagens(IniStore &s, const QString &cena)
{
    return leCamada<Imagem>(s, Secao(QStringLiteral("Imagens"), cena), [](const QString &l, int) { return LeImagem(l); });
}

void GravaImagens(IniStore &s, const QString &cena, const QList<Imagem> &linhas)
{
    gravaCamada(s, Secao(QStringLiteral("Imagens"), cena), linhas, EscreveImagem);
}

// Returns the texts by number in rising order, gaps included: with QTD 5 and texts 1, 3 and 5
// stored, the map has those three keys.
QMap<int, Texto> LeTextos(IniStore &s, const QString &cena)
{
    const QString secao = Secao(QStringLiteral("Textos"), cena);
    const int qtd = inteiroDe(s, secao, QTD, 0);
    QMap<int, Texto> out;
    // Only the keys present: a deleted text leaves a gap, and QTD may be far above them.
    for (const QString &k : s.doc.keys(secao)) {
        const int n = Inteiro(k, 0);
        // The QTD key reads as 0 and drops out here. Comparing with the plain number refuses keys
        // such as "01" or "+1", which Inteiro would read as 1 and which would replace the real
        // text 1.
        if (n >= 1 && n <= qtd && k == QString::number(n))
            out.insert(n, LeTexto(le(s, secao, k)));
    }
    return out;
}

// An n below 1 asks for a new text, numbered one above QTD: with QTD 5 it is stored and returned
// as 6. An existing number is overwritten in place and QTD stays.
int GravaTexto(IniStore &s, const QString &cena, int n, const Texto &t)
{
    const QString secao = Secao(QStringLiteral("Textos"), cena);
    if (n < 1)
        n = inteiroDe(s, secao, QTD, 0) + 1;
    if (n > inteiroDe(s, secao, QTD, 0))
        poe(s, secao, QTD, QString::number(n));
    poe(s, secao, QString::number(n), EscreveTexto(t));
    return n;
}

// QTD isn't lowered, so a deleted number isn't handed out again: after text 5 of 5 goes, the next
// new one is 6.
void ApagaTexto(IniStore &s, const QString &cena, int n)
{
    Uteis::MemIniOp(s, D, Secao(QStringLiteral("Textos"), cena), QString::number(n));
}

QString FogAberto(IniStore &s, const QString &cena, const QString &idPersonagem)
{
    return le(s, Secao(QStringLiteral("FOpen"), cena), idPersonagem);
}

// The list is stored as given, replacing the character's former one; joining and splitting it is
// up to the caller.
void GravaFogAberto(IniStore &s, const QString &cena, const QString &idPersonagem, const QString &lista)
{
    poe(s, Secao(QStringLiteral("FOpen"), cena), idPersonagem, lista);
}

// Erases the section for every character of the scene at once, not for one.
void ApagaFogAberto(IniStore &s, const QString &cena)
{
    Uteis::MemIniOp(s, E, Secao(QStringLiteral("FOpen"), cena), QString());
}

int QtdTokens(IniStore &s) { return inteiroDe(s, QStringLiteral("Tokens"), QTD, 0); }
void GravaQtdTokens(IniStore &s, int qtd) { poe(s, QStringLiteral("Tokens"), QTD, QString::number(qtd)); }

// The slot's name is dropped on the way: "Cena1" becomes "Cena" and "FogCena1" becomes "Fog", so
// the entry can later be loaded into another slot. Board texts and uncovered fog are not copied.
void ParaBiblioteca(IniStore &origem, const QString &cena, IniStore &biblioteca)
{
    Uteis::CopiaSecao(origem, biblioteca, cena, QStringLiteral("Cena"));
    for (const QString &c : camadasBiblioteca())
        Uteis::CopiaSecao(origem, biblioteca, Secao(c, cena), c);
}

void DaBiblioteca(IniStore &biblioteca, IniStore &destino, const QString &cena)
{
    // Textos is added because the library holds none: without the erase, the slot's old texts
    // would stay over the loaded scene. The FOpen section is not touched here.
    for (const QString &c : camadasBiblioteca() + QStringList{QStringLiteral("Textos")})
        Uteis::MemIniOp(destino, E, Secao(c, cena), QString());
    Uteis::CopiaSecao(biblioteca, destino, QStringLiteral("Cena"), cena);
    for (const QString &c : camadasBiblioteca())
        Uteis::CopiaSecao(biblioteca, destino, c, Secao(c, cena));
}

}
