/*
 * Draws a whole city from the caller's die and the rules database, then turns the result into a
 * city document. Gera runs the steps in an order that matters: the name comes first because its
 * words steer vegetation and terrain, races come before rulers, and rulers before temples and
 * organizations, whose people use the race left selected. TEditor carries that state from step to
 * step. Table functions such as Economia, PoderOficial and Mistura only map a number drawn
 * beforehand to a text. Documento lays the generated values over an existing city.
 */
#include "GeradorCidade.h"

#include "CidadeAtual.h"
#include "DocumentoCidade.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "RacasCidade.h"
#include "Texto.h"
#include "TiposCidade.h"

#include <cmath>
#include <exception>

namespace GeradorCidade {

// These lists hold word stems that TemPalavra looks for anywhere in a name, so "Varg" covers both
// Vargem and Vargas. Stems are separated by commas alone.
const char *const kPlanicie = "Campina,Campo,Brejo,Várzea,Varg";
const char *const kFloresta = "Floresta,Mata";
// The comma that ends the first piece is needed: the two literals are joined as they stand, and
// without it "Igarapé" and "Pontal" would become one stem that matches neither.
const char *const kAgua = "Cachoeir,Lagoa,Poço,Riach,Rio,Ribeira,Água,Flor,Chapada,Ilha,Balneário,Barra,Foz,Igarapé,"
                          "Pontal,Porto,Praia";
const char *const kIlha = "Ilha,Areia,Balneário,Coqueir,Farol,Porto";
const char *const kCosta = "Morro,Areal,Barra,Costa,Foz,Igarapé,Pontal";
const char *const kMontanha = "Alt,Colina,Cachoeir,Ita,Monte,Pedra,Pico,Serra,Chapada";

namespace {

// Without a die, or with fewer than one face, the roll is 0, a value below any real face. Callers
// that subtract 1 then get -1, which value() turns into an empty text and the qBound calls into 0.
int Rola(const TDado &dado, int faces) { return faces < 1 || !dado ? 0 : dado(faces); }

QString U(const char *t) { return QString::fromUtf8(t); }

bool Em(const QString &tipo, std::initializer_list<const char *> tipos)
{
    for (const char *t : tipos)
        if (tipo == U(t))
            return true;
    return false;
}

// The first text whose bound the value stays below ("below"), or up to ("up to"); the
// last text otherwise.
struct TFaixa {
    int limite;
    const char *texto;
};
// The bands must be listed in rising order, since the first that fits wins. With bounds 20 and 40,
// a roll of 20 falls in the second band by default but in the first when `ate` is set. A null text
// means an empty answer, which PoderOculto uses for "no hidden power".
QString Faixa(int v, std::initializer_list<TFaixa> faixas, const char *resto, bool ate = false)
{
    for (const TFaixa &f : faixas)
        if (ate ? v <= f.limite : v < f.limite)
            return f.texto ? U(f.texto) : QString();
    return resto ? U(resto) : QString();
}

// The texts are bound first and the numbers after them, so the SQL must place its text markers
// before its number markers.
QStringList Coluna(IBancoRegras &banco, const QString &sql, const QStringList &textos, const QList<qint64> &numeros = {})
{
    QStringList r;
    try {
        Sql::Comando q = banco.Prepara(sql);
        int i = 1;
        for (const QString &t : textos)
            q.bind(i++, t);
        for (qint64 n : numeros)
            q.bind(i++, n);
        while (q.step())
            r << q.texto(0);
    } catch (const std::exception &) {
        // Rows read before a failure are dropped too, so a caller gets either the full column or
        // nothing. It cannot tell a failed query from one without rows, and the city is then
        // generated without those entries.
        r.clear();
    }
    return r;
}

// "?,?,?" for n values.
QString Marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

// The order "order by RAND()" would give, from the caller's die.
void Embaralha(QStringList &l, const TDado &dado)
{
    // Walks from the end and swaps each place with one drawn from those up to and including
    // itself, which makes every order equally likely with a fair die. A roll of 0 gives j = -1,
    // and the guard then leaves the list in its order.
    for (qsizetype i = l.size() - 1; i > 0; --i) {
        const int j = Rola(dado, int(i) + 1) - 1;
        if (j >= 0 && j <= i)
            l.swapItemsAt(i, j);
    }
}

// The editor's lists while the run fills them, and its person fields.
struct TEditor {
    // The result, the database and the die are borrowed, not owned: they must outlive the editor.
    // Changes made through c land directly in the city that Gera returns.
    TCidadeGerada &c;
    IBancoRegras &banco;
    const TDado &dado;
    QString racaPessoa;  // the person race combo's selection; "" for none

    // The race-add command: the share must be one the percentage list offers.
    bool AdicionaRaca(const QString &raca, const QString &percentual)
    {
        // The offered shares depend on the races already in the city, so the grid is rebuilt from
        // the current rows at each add instead of being kept.
        QList<QPair<QString, QString>> grade;
        for (const auto &l : c.racas)
            grade << qMakePair(l.raca, l.percentual);
        // A refused race leaves the city untouched. Racas ignores the result, so a drawn share
        // missing from the offered list simply means that the race is not added.
        if (raca.isEmpty() || !Cidade::Racas().contains(raca) ||
            !RacasCidade::Percentuais(grade, raca).contains(percentual))
            return false;
        Populacao::AdicionaRaca(c.racas, raca, percentual, QString::number(Populacao::IdRaca(banco, raca)));
        // Languages follow the races and are worked out again after each add; when Idiomas returns
        // nothing, the earlier ones stay.
        if (const auto idiomas = Populacao::Idiomas(c.racas, banco))
            c.idiomas = *idiomas;
        return true;
    }
    QStringList Oferecidos(const QString &raca) const
    {
        QList<QPair<QString, QString>> grade;
        for (const auto &l : c.racas)
            grade << qMakePair(l.raca, l.percentual);
        return RacasCidade::Percentuais(grade, raca);
    }
    // A person of the race selected now, with a drawn name; `cargoFinal` overwrites the post
    // of the row the add selects.
    void Pessoa(const QString &cargo, const QString &sexo, const QString &cargoFinal = QString(),
                const QString &casa = QString())
    {
        // The name is drawn for the race selected at this moment, so SelecionaRacaPessoa has to
        // run before this call to have an effect on the person.
        QString nome = Populacao::NomePessoal(banco, racaPessoa, sexo, dado);
        // A house replaces everything after the first word of the name: "Ana Souza" with " de
        // Valmora" becomes "Ana de Valmora". The house text brings its own leading blank, so none
        // is added here.
        if (!casa.isEmpty())
            nome = nome.section(QLatin1Char(' '), 0, 0) + casa;
        // The row is added under the general post and only then renamed, so AdicionaPessoa never
        // sees the final title. A negative row number means there is no row to rename.
        const int linha = Populacao::AdicionaPessoa(c.pdm, cargo, racaPessoa, nome, sexo);
        if (!cargoFinal.isEmpty() && linha >= 0)
            c.pdm[linha][0] = cargoFinal;
    }
    void SelecionaRacaPessoa(const QString &raca)
    {
        // A race that the person list does not offer clears the selection rather than keeping the
        // previous one.
        racaPessoa = Populacao::RacasPessoa().contains(raca) ? raca : QString();
    }
    void Conselho(const QString &cargo, int membros)
    {
        const auto parcela = [this](int i) {
            return i < c.racas.size() ? RacasCidade::Decimos(c.racas.at(i).percentual) : 0;
        };
        for (int i = 0; i < membros; ++i) {
            // One roll of four settles both race and sex: 1 and 2 pick the first race, 3 and 4 the
            // second, and odd numbers are men. So 3 is a man of the second race.
            const int r = Rola(dado, 4);
            // A second race of more than a third of the first's share sits in the council too.
            if (c.racas.size() > 1 && parcela(1) * 3 > parcela(0))
                SelecionaRacaPessoa(c.racas.at(r <= 2 ? 0 : 1).raca);
            Pessoa(cargo, r == 1 || r == 3 ? QStringLiteral("M") : QStringLiteral("F"));
        }
    }
};

QString Sexo(int r) { return r == 1 ? QStringLiteral("M") : QStringLiteral("F"); }

// Adds the rulers that fit the official power, which Gera must have set already. The first person
// added matters beyond this function, because Gera takes the city's tendency from the race in the
// first row. A power without a branch here adds nobody.
void Pessoas(TEditor &ed, const QString &tipo)
{
    const QString poder = ed.c.poder;
    const int conselho = Conselho(Porte(tipo));
    // Fills in a race only when none is selected, that is, when the city's first race is missing
    // or not offered for persons. The chosen race then stays selected for the steps that follow.
    const auto padrao = [&](int item) {
        if (ed.racaPessoa.isEmpty())
            ed.racaPessoa = Populacao::RacasPessoa().value(item);
    };
    const auto dado = [&](int faces) { return Rola(ed.dado, faces); };
    if (poder == U("Ancião, Patriarca ou Matriarca") || poder == U("Comunidade Familiar")) {
        const int r = dado(4);
        padrao(4);
        // The posts alternate between male and female so that odd rolls match men: 3 gives
        // "Patriarca" and M. Reordering them would break the pairing with the sex below.
        const char *const cargos[] = {"Ancião", "Anciã", "Patriarca", "Matriarca"};
        if (r >= 1 && r <= 4)
            ed.Pessoa(U(cargos[r - 1]), r % 2 ? QStringLiteral("M") : QStringLiteral("F"));
    } else if (poder == U("Comunitarismo")) {
        const int r = dado(2);
        padrao(4);
        ed.Pessoa(r == 1 ? U("Ancião") : U("Anciã"), Sexo(r));
    } else if (poder == U("Tribal ou Clãs")) {
        const int r = dado(4);
        padrao(5);
        const QString m = QStringLiteral("M"), f = QStringLiteral("F");
        if (r == 1) {
            ed.Pessoa(QStringLiteral("khan"), m);
        } else if (r == 2 || r == 3) {
            ed.Pessoa(QStringLiteral("Cacique"), m);
            ed.Pessoa(U("Pagé"), r == 2 ? f : m);
        } else if (r == 4) {
            ed.Pessoa(U("Xamã"), m);
            ed.Pessoa(QStringLiteral("Chefe"), m);
            ed.Pessoa(U("Xamã"), f);
            ed.Pessoa(QStringLiteral("Chefe"), m);
        }
    } else if (poder == U("Arcanório")) {
        ed.Conselho(U("Lider do Arcanório"), conselho);
    } else if (poder == U("Conselho") || poder == U("Conciliábulo")) {
        ed.Conselho(QStringLiteral("Conselheiro(a)"), conselho);
    } else if (poder == U("Burgomestre")) {
        ed.Pessoa(QStringLiteral("Burgomestre"), Sexo(dado(2)));
    } else if (poder == U("Cidade Estado")) {
        ed.Pessoa(QStringLiteral("Aristocrata"), Sexo(dado(2)), QStringLiteral("Regente da Cidade"));
    } else if (poder == U("Clerato")) {
        ed.Pessoa(QStringLiteral("Lider do Clerato"), Sexo(dado(2)));
    } else if (poder == U("Teocracia")) {
        ed.Pessoa(QStringLiteral("Lider do Clerato"), Sexo(dado(2)), U("Clérigo Mor"));
    } else if (poder == U("Comunismo")) {
        ed.Pessoa(QStringLiteral("Lider"), QStringLiteral("M"));
    } else if (poder == U("Militarismo")) {
        ed.Pessoa(QStringLiteral("General"), QStringLiteral("M"));
    } else if (poder == U("Feudalismo")) {
        ed.Pessoa(QStringLiteral("Senhor(a) Feudal"), Sexo(dado(2)));
    } else if (poder == U("Democrácia")) {
        ed.Pessoa(QStringLiteral("Prefeito(a)"), Sexo(dado(2)));
        ed.Conselho(QStringLiteral("Vereador(a)"), conselho);
    } else if (poder == U("República")) {
        ed.Pessoa(QStringLiteral("Presidente"), Sexo(dado(2)));
        ed.Conselho(QStringLiteral("Senador(a)"), conselho);
    } else if (poder == U("Magocracia")) {
        // The roll picks post and sex together: 1 and 2 are mages, 3 and 4 sorcerers, and the odd
        // ones are men.
        const int r = dado(4);
        ed.Pessoa(r <= 2 ? QStringLiteral("Mago(a)") : QStringLiteral("Feiticeiro"),
                  r == 1 || r == 3 ? QStringLiteral("M") : QStringLiteral("F"),
                  r <= 2 ? QStringLiteral("Mago Mor") : QStringLiteral("Feiticeiro Mor"));
    } else if (poder == U("Monarquia")) {
        // The house is drawn once, before the three people, so that king, queen and heir share it.
        // The die has as many faces as CasasReais has entries and must change along with that
        // list.
        const QString casa = CasasReais().value(dado(15) - 1);
        ed.Pessoa(QStringLiteral("Rei"), QStringLiteral("M"), QString(), casa);
        ed.Pessoa(QStringLiteral("Rainha"), QStringLiteral("F"), QString(), casa);
        const int r = dado(2);
        ed.Pessoa(r == 1 ? QStringLiteral("Principe") : QStringLiteral("Princesa"), Sexo(r), QString(), casa);
    }
}

// f is the number drawn by Fundacoes. The main deity is placed first when the caller's temple list
// has it, and the others follow in shuffled order.
void Templos(TEditor &ed, const TEntrada &e, int f)
{
    // The deities of the city's races, each once, by id.
    QStringList racas;
    // Race names go into the query as bound values, one marker for each, so Marcas must be given
    // the size of the same list.
    for (const auto &l : ed.c.racas)
        racas << l.raca;
    QString ids;
    if (!racas.isEmpty())
        for (const QString &id : Coluna(ed.banco,
                                        QStringLiteral("SELECT ID_DIV FROM divrac WHERE MONSTRO IN (") +
                                            Marcas(racas.size()) + QStringLiteral(") ORDER BY ID"),
                                        racas))
            if (const QString n = Uteis::ListaInteiros(id); !n.isEmpty())
                ids = Uteis::ListInsertSorted(n, ids);
    QStringList divindades;
    // With neither a plane nor any deity id there would be nothing to narrow the search, so no
    // query is run and only the main deity can get a temple.
    if (!e.plano.isEmpty() || !ids.isEmpty()) {
        QString sql = QStringLiteral("SELECT NOME FROM divindade WHERE (TENDENCIA2 = 'Neutro' OR TENDENCIA2 = 'Bom')");
        QStringList textos;
        // The main deity is kept out of the draw because it is handled on its own below; otherwise
        // it could use up a second place.
        if (!e.divindadePrincipal.isEmpty()) {
            sql += QStringLiteral(" AND NOME <> ?");
            textos << e.divindadePrincipal;
        }
        if (!e.plano.isEmpty()) {
            sql += QStringLiteral(" AND PLANTEAO = ?");
            textos << e.plano;
        }
        QList<qint64> numeros;
        // The id condition has to stay last in the SQL, because Coluna binds the numbers after all
        // the texts.
        if (!ids.isEmpty()) {
            const QStringList l = ids.split(QLatin1Char(','));
            sql += QStringLiteral(" AND ID IN (") + Marcas(l.size()) + QLatin1Char(')');
            for (const QString &i : l)
                numeros << i.toLongLong();
        }
        divindades = Coluna(ed.banco, sql + QStringLiteral(" ORDER BY ID"), textos, numeros);
        Embaralha(divindades, ed.dado);
    }
    // A deity missing from the caller's list gets neither temple nor cleric. The cleric takes the
    // race still selected from the rulers' step.
    const auto templo = [&](const QString &d) {
        if (!e.templos.contains(d))
            return;
        Populacao::AdicionaUnico(ed.c.templos, d);
        ed.Pessoa(U("Clérigo"), Sexo(Rola(ed.dado, 2)), U("Clérigo de ") + d);
    };
    if (!e.divindadePrincipal.isEmpty() && e.templos.contains(e.divindadePrincipal)) {
        templo(e.divindadePrincipal);
        // The main temple uses one of the places. With f = 4, the loop below then looks at up to 4
        // drawn deities instead of 5.
        --f;
    }
    for (qsizetype i = 0; i < divindades.size() && i < f + 1; ++i)
        templo(divindades.at(i));
}

void Organizacoes(TEditor &ed, const TEntrada &e, int f)
{
    // Every source when the campaign allows every source.
    const QString fontes = Uteis::ListaInteiros(e.fontes);
    QString sql = QStringLiteral("SELECT NOME FROM listas WHERE LISTA <> ?");
    QList<qint64> numeros;
    if (!fontes.isEmpty()) {
        const QStringList l = fontes.split(QLatin1Char(','));
        sql += QStringLiteral(" AND ID_FON IN (") + Marcas(l.size()) + QLatin1Char(')');
        for (const QString &i : l)
            numeros << i.toLongLong();
    }
    // The excluded list name is the only text and comes first in the SQL, ahead of the source
    // numbers, as Coluna's binding order requires.
    const QStringList orgs = Coluna(ed.banco, sql + QStringLiteral(" ORDER BY ID"), {U("Mecânica de Jogo")}, numeros);
    // The names are taken in id order without a shuffle, and one that the caller does not offer
    // still uses up a turn of the loop.
    for (qsizetype i = 0; i < orgs.size() && i < f + 1; ++i) {
        const QString &o = orgs.at(i);
        if (!e.organizacoes.contains(o))
            continue;
        Populacao::AdicionaUnico(ed.c.organizacoes, o);
        ed.Pessoa(QStringLiteral("Lider"), Sexo(Rola(ed.dado, 2)), QStringLiteral("Lider da ") + o);
    }
}

void Racas(TEditor &ed, const QString &tipo, int b, int c)
{
    // These small settlements hold a single race, which takes the first share offered for it.
    if (Em(tipo, {"Tribo", "Acampamento", "Comunidade"})) {
        const QString raca = RacaUnica(b, ed.dado);
        ed.AdicionaRaca(raca, ed.Oferecidos(raca).value(0));
        return;
    }
    const QString mistura = Mistura(c);
    bool ok = false;
    // The number before the first comma counts the races of the mix, "Outras" included. An
    // unreadable or non-positive number falls back to 3, which also keeps the division below from
    // dividing by zero.
    int k = mistura.section(QLatin1Char(','), 0, 0).toInt(&ok);
    if (!ok || k < 1)
        k = 3;
    QString resto = mistura.section(QLatin1Char(','), 1);
    // The first race starts from an even share plus a draw. For "6,Humano,..." parcela is 17 and
    // sobra 100 - (17 + 12) = 71, so the first race gets from 17 to 87 percent.
    int parcela = int(std::nearbyint(100.0 / k));
    int sobra = 100 - (parcela + 2 * k);
    int total = 0;
    // A name is handled only while a comma follows it. The mix of eight ends without one, so its
    // "Outras" is never drawn here, while in the other mixes the closing comma lets it take a
    // draw.
    while (resto.contains(QLatin1Char(',')) && total < 100) {
        --k;
        const int p = parcela + Rola(ed.dado, sobra) - 1;
        total += p;
        // Keeps one percent back for each race still to come. If the first of six draws 40, k is 5
        // and 55 is left, so the second gets from 1 to 55.
        sobra = 100 - (total + k);
        const QString raca = resto.section(QLatin1Char(','), 0, 0);
        resto = resto.mid(raca.size() + 1);
        // "Outras" counts towards the total but is not added here; the last step of the function
        // adds it if the total stays below 100.
        if (raca != QLatin1String("Outras")) {
            ed.AdicionaRaca(raca, QString::number(p) + QLatin1Char('%'));
            // The even share is a head start for the first race alone; from here on a share is
            // just the roll.
            parcela = 1;
        }
    }
    // What the draws left goes to the largest race, then to the others.
    if (sobra > parcela && !ed.c.racas.isEmpty()) {
        const QString primeira = ed.c.racas.first().raca;
        ed.AdicionaRaca(primeira, ed.Oferecidos(primeira).value(1));
    }
    if (total < 100)
        ed.AdicionaRaca(QStringLiteral("Outras"), ed.Oferecidos(QStringLiteral("Outras")).value(0));
}

}

// Matches parts of words and ignores case, so "Alt" is found in "Planalto". A name that contains
// none of the stems, an empty one included, gives false.
bool TemPalavra(const QString &lista, const QString &nome)
{
    const QString n = nome.toLower();
    for (const QString &p : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (n.contains(p.trimmed().toLower()))
            return true;
    return false;
}

int Regiao(int quantas, const TDado &dado)
{
    if (quantas < 1)
        return -1;
    // Each region as likely, the first too.
    return qBound(0, Rola(dado, quantas) - 1, quantas - 1);
}

// The order of the checks decides for names that fit more than one list: "Campo da Mata" is low
// vegetation, because the plains are asked first. Without a match one of four kinds is drawn.
QString Vegetacao(const QString &nome, const TDado &dado)
{
    if (TemPalavra(U(kPlanicie), nome))
        return QStringLiteral("Baixa");
    if (TemPalavra(U(kFloresta), nome))
        return QStringLiteral("Floresta");
    const QStringList itens{QStringLiteral("Baixa"), QStringLiteral("Deserto"), QStringLiteral("Floresta"),
                            QStringLiteral("Urbano")};
    const QString sorteada = itens.value(Rola(dado, 4) - 1);
    // A desert does not sit by the water.
    if (sorteada == QLatin1String("Deserto") && TemPalavra(U(kAgua), nome))
        return QStringLiteral("Urbano");
    return sorteada;
}

// Returns a position in CidadeAtual::Ambientes, which Altitude relies on too. Island words are
// asked before coast and mountain words, so "Porto da Serra" draws 0 or 1 and never reaches 3.
int Ambiente(const QString &nome, const TDado &dado)
{
    if (TemPalavra(U(kIlha), nome))
        return qBound(0, Rola(dado, 2) - 1, 1);
    if (TemPalavra(U(kCosta), nome))
        return 1;
    if (TemPalavra(U(kMontanha), nome))
        return 3;
    return qBound(0, Rola(dado, 4) - 1, 3);
}

// With a die from 1 to the number of faces, the bands join without a gap: 2 to 99 for terrains 0
// and 1, 200 to 1499 for terrain 2, and 1500 to 4999 for terrain 3, with only 100 to 199 left out.
int Altitude(int ambiente, const TDado &dado)
{
    if (ambiente < 2)
        return Rola(dado, 98) + 1;
    if (ambiente == 3)
        return Rola(dado, 3500) + 1499;
    return Rola(dado, 1300) + 199;
}

// The bounds here are exclusive and a is drawn from 2 to 101. For a "Fortaleza", 19 is
// "Diversificada", 20 is already "Comércio Escravo", and 80 or more is "Serviços". Tribes and
// hamlets ignore the number.
QString Economia(const QString &tipo, int a)
{
    if (Em(tipo, {"Tribo", "Aldeia"}))
        return U("Sobrevivência ou Autossustento");
    if (Em(tipo, {"Fortaleza"}))
        return Faixa(a, {{20, "Diversificada"}, {40, "Comércio Escravo"}, {60, "Mercenarismo"}, {80, "Portoária"}},
                     "Serviços");
    if (Em(tipo, {"Acampamento"}))
        return Faixa(a,
                     {{5, "Alquimia"}, {10, "Comércio Escravo"}, {15, "Mercenarismo"}, {30, "Caça / Pesca"},
                      {45, "Sobrevivência ou Autossustento"}, {60, "Comércio"},
                      {75, "Extração Vegetal (ex. Lenhadores, Ceringueiros)"}, {90, "Extração Mineral (ex. Sal, Argila)"}},
                     "Serviços");
    if (Em(tipo, {"Comunidade", "Lugarejo"}))
        return Faixa(a,
                     {{9, "Caça / Pesca"}, {18, "Sobrevivência ou Autossustento"}, {27, "Comércio"},
                      {36, "Agropecuária"}, {45, "Confecção / Tecelagem"}, {54, "Diversificada"},
                      {63, "Extração Vegetal (ex. Lenhadores, Ceringueiros)"}, {72, "Extração Mineral (ex. Sal, Argila)"},
                      {81, "Moagem e Armazenamento de Grãos"}, {90, "Mineração de Outros"}},
                     "Serviços");
    if (Em(tipo, {"Povoado", "Vila Pequena", "Vila Grande", "Cidade Pequena", "Cidade Fortificada"}))
        return Faixa(a,
                     {{4, "Alquimia"},
                      {7, "Artesanato / Joalheria"},
                      {10, "Caça / Pesca"},
                      {13, "Comércio"},
                      {16, "Agropecuária"},
                      {19, "Confecção / Tecelagem"},
                      {25, "Diversificada"},
                      {28, "Extração Vegetal (ex. Lenhadores, Ceringueiros)"},
                      {31, "Extração Mineral (ex. Sal, Argila)"},
                      {34, "Moagem e Armazenamento de Grãos"},
                      {37, "Mineração de Outros"},
                      {41, "Comércio Escravo"},
                      {45, "Ferraria / Armoaria"},
                      {49, "Manufatoramento"},
                      {53, "Mercenarismo"},
                      {57, "Mineração de Adamantium"},
                      {61, "Mineração de Outros"},
                      {65, "Mineração de Ferro"},
                      {69, "Mineração de Mitral"},
                      {73, "Mineração de Ouro"},
                      {77, "Mineração de Outros"},
                      {81, "Mineração de Pedras Preciosas"},
                      {85, "Mineração de Platina"},
                      {89, "Mineração de Prata"},
                      {93, "Moagem e Armazenamento de Grãos"},
                      {97, "Portoária"}},
                     "Serviços");
    // Types not named above land here, so a new settlement type gets this table until it is given
    // one of its own.
    return Faixa(a,
                 {{7, "Comércio"},
                  {13, "Agropecuária"},
                  {28, "Diversificada"},
                  {35, "Mineração de Outros"},
                  {41, "Manufatoramento"},
                  {47, "Mineração de Adamantium"},
                  {53, "Mineração de Outros"},
                  {59, "Mineração de Ferro"},
                  {65, "Mineração de Mitral"},
                  {71, "Mineração de Ouro"},
                  {75, "Mineração de Outros"},
                  {81, "Mineração de Pedras Preciosas"},
                  {87, "Mineração de Platina"},
                  {93, "Mineração de Prata"}},
                 "Portoária");
}

const QStringList &RacasIncomuns()
{
    // Built once at the first call and then shared by reference, so callers can ask for its size
    // and its items without copying it.
    static const QStringList l = [] {
        const char *const c[] = {
            "Aarakocra", "Aasimar", "Alaghi", "Arconte", "Azer", "Bariaur", "Bugbear", "Bullywug", "Centauro",
            "Choldrith", "Derro", "Doppelganger", "Dragoniano", "Dragontino", "Fada", "Genasi da Água",
            "Genasi da Terra", "Genasi do ar", "Genasi do Fogo", "Gigante", "Githyanki", "Githzerai", "Gnoll", "Goblin",
            "Grimlock", "Hengeyokai", "Homem-escorpião", "Hybsil", "Janni", "Kobold", "Kuo-Toa", "Lagarto Ígneo",
            "Locathah", "Malaugrym", "Meazel", "Ogro", "Orc", "Povo do Mar", "Povo Lagarto", "Povo-Espírito",
            "Quitina", "Rakshasa", "Robgoblin", "Sahuagin", "Salamandra", "Sátiro", "Shalarin", "Siv", "Slaad",
            "Tanarukk", "Tiefling", "Troglodita", "Troll", "Vanara", "Vistani", "Wemic", "Xill", "Yuan-ti"};
        QStringList r;
        for (const char *t : c)
            r << U(t);
        return r;
    }();
    return l;
}

// Bounds are exclusive: 50 is a human city and 51 a dwarven one. From 96 on Faixa answers with an
// empty text, and a second roll, over as many faces as the list has names, picks an uncommon race.
QString RacaUnica(int b, const TDado &dado)
{
    const QString r = Faixa(b,
                            {{51, "Humano"}, {61, "Anão"}, {66, "Elfo"}, {76, "Gnomo"}, {86, "Halfling"},
                             {91, "Meio-Elfo"}, {96, "Meio-Orc"}},
                            nullptr);
    return r.isEmpty() ? RacasIncomuns().value(Rola(dado, int(RacasIncomuns().size())) - 1) : r;
}

// Each text is the race count, then the names with the race to be drawn first in front. Racas
// depends on this layout, and on whether a comma closes it, so a changed mix needs its number and
// its ending checked.
QString Mistura(int c)
{
    return Faixa(c,
                 {{45, "8,Humano,Halfling,Elfo,Anão,Gnomo,Meio-Elfo,Meio-Orc,Outras"},
                  {55, "6,Humano,Halfling,Elfo,Anão,Gnomo,Outras,"},
                  {60, "4,Humano,Halfling,Elfo,Outras,"},
                  {65, "4,Anão,Gnomo,Humano,Outras,"},
                  {70, "3,Anão,Gnomo,Outras,"},
                  {75, "4,Gnomo,Anão,Humano,Outras,"},
                  {80, "3,Gnomo,Anão,Outras,"},
                  {85, "4,Halfling,Elfo,Humano,Outras,"},
                  {90, "3,Halfling,Elfo,Outras,"},
                  {95, "3,Elfo,Halfling,Outras,"}},
                 "4,Elfo,Halfling,Humano,Outras,");
}

// The size class drives both the council, through Conselho, and the number of temples and
// organizations, through Fundacoes. Types not listed count as the largest, 25.
int Porte(const QString &tipo)
{
    if (Em(tipo, {"Tribo", "Aldeia", "Acampamento"}))
        return 0;
    if (Em(tipo, {"Comunidade", "Lugarejo"}))
        return 1;
    if (Em(tipo, {"Povoado", "Vila Pequena"}))
        return 2;
    if (Em(tipo, {"Vila Grande"}))
        return 4;
    if (Em(tipo, {"Cidade Pequena"}))
        return 7;
    if (Em(tipo, {"Cidade Grande"}))
        return 14;
    return 25;
}

// nearbyint in its default mode rounds halves to the even number: size 1 gives 0 members, 7 gives
// 4 and 25 gives 12.
int Conselho(int porte) { return int(std::nearbyint(porte / 2.0)); }

int Fundacoes(int porte, const TDado &dado)
{
    if (porte <= 0)
        return 0;
    // Integer halves: size 7 gives 3 plus 1 to 3, so 4 to 6, and size 25 gives 13 to 24. Size 1
    // gives 0, since both halves are 0.
    return porte / 2 + Rola(dado, porte / 2);
}

// Here the bounds are inclusive, to fit a roll from 1 to 100: in a "Vila Grande" 17 is still
// "Conselho" and 18 is "Burgomestre". The texts must match the comparisons in Pessoas and Leis
// letter for letter, accents included, or the city gets no rulers or special laws.
QString PoderOficial(const QString &tipo, int p)
{
    if (Em(tipo, {"Tribo", "Aldeia", "Acampamento"}))
        return Faixa(p, {{33, "Tribal ou Clãs"}, {66, "Ancião, Patriarca ou Matriarca"}}, "Comunitarismo", true);
    if (Em(tipo, {"Comunidade", "Lugarejo"}))
        return Faixa(p,
                     {{20, "Comunitarismo"}, {40, "Ancião, Patriarca ou Matriarca"}, {60, "Comunidade Familiar"},
                      {80, "Conselho"}},
                     "Comunitarismo", true);
    if (Em(tipo, {"Povoado", "Vila Pequena"}))
        return Faixa(p,
                     {{12, "Ancião, Patriarca ou Matriarca"}, {24, "Comunidade Familiar"}, {36, "Conselho"},
                      {48, "Burgomestre"}, {64, "Clerato"}, {76, "Democrácia"}, {88, "Teocracia"}},
                     "Comunitarismo", true);
    if (Em(tipo, {"Vila Grande"}))
        return Faixa(p,
                     {{17, "Conselho"}, {35, "Burgomestre"}, {51, "Clerato"}, {67, "Democrácia"}, {83, "Feudalismo"}},
                     "Teocracia", true);
    // The larger types share one table except for a single band: a roll of 10 gives a small city
    // "Burgomestre" and any other "Cidade Estado".
    const bool pequena = Em(tipo, {"Cidade Pequena"});
    return Faixa(p,
                 {{5, "Arcanório"},
                  {14, pequena ? "Burgomestre" : "Cidade Estado"},
                  {21, "Clerato"},
                  {28, "Comunismo"},
                  {35, "Conciliábulo"},
                  {42, "Conselho"},
                  {51, "Democrácia"},
                  {60, "Feudalismo"},
                  {67, "Magocracia"},
                  {76, "Militarismo"},
                  {85, "Monarquia"},
                  {94, "República"}},
                 "Teocracia", true);
}

// Mostly empty, which means no hidden power: up to 87 in the smaller places and up to 88 in the
// others. Gera passes on whether the text is empty, and Tendencia then draws a darker alignment.
QString PoderOculto(const QString &tipo, int h)
{
    if (Em(tipo, {"Tribo", "Aldeia", "Acampamento", "Comunidade", "Lugarejo", "Povoado", "Vila Pequena"}))
        return Faixa(h,
                     {{87, nullptr}, {91, "Aristocrata(s)"}, {94, "Conjurador Divino(s)"}, {97, "Conjurador Arcano(s)"}},
                     "Monstro(s)", true);
    return Faixa(h,
                 {{88, nullptr},
                  {90, "Organização"},
                  {92, "Guilda"},
                  {94, "Aristocrata(s)"},
                  {96, "Conjurador Divino(s)"},
                  {98, "Conjurador Arcano(s)"}},
                 "Monstro(s)", true);
}

// "Leal" and "Bom" join as "Leal e Bom", while two neutral halves have a name of their own. If
// either half is blank, one of nine tendencies is drawn instead.
QString Tendencia(const QString &t1, const QString &t2, bool oculto, const TDado &dado)
{
    QString t = t1 == QLatin1String("Neutro") && t2 == QLatin1String("Neutro") ? U("Neutro Autêntico")
                                                                               : t1 + QStringLiteral(" e ") + t2;
    if (t1.trimmed().isEmpty() || t2.trimmed().isEmpty())
        t = Cidade::Tendencias().value(Rola(dado, 9) - 1);
    // A hidden power overrides whatever was worked out above. A roll outside 1 to 4 keeps the
    // earlier value.
    if (oculto) {
        const char *const sombrias[] = {"Caótico e Neutro", "Leal e Mau", "Neutro e Mau", "Caótico e Mau"};
        const int r = Rola(dado, 4);
        if (r >= 1 && r <= 4)
            t = U(sombrias[r - 1]);
    }
    return t;
}

const QStringList &CasasReais()
{
    static const QStringList l = [] {
        // Each entry starts with a blank because Pessoa appends it straight to the first name.
        const char *const c[] = {" de Valmora",        " Altacrista",     " de Rocaverde", " Solmar e Brumas",
                                 " de Pedra Alta",     " Ventoleste",     " de Lírio e Espada", " Corvoluz",
                                 " de Mar Sereno",     " Aurelhano",      " de Torre Branca e Vale", " Dourafonte",
                                 " de Serra Fria",     " Ferroleão",      " de Campo Lume"};
        QStringList r;
        for (const char *t : c)
            r << U(t);
        return r;
    }();
    return l;
}

QStringList Leis(const QString &tipo, const QString &poder, const TDado &dado)
{
    // A group covers the numbers from `de` up to `de` plus its count of laws, and `vale` tells
    // whether it applies to this city. Adding a law widens the range, so it must not run into the
    // next group's start.
    struct TGrupo {
        int de;
        std::function<bool()> vale;
        QList<const char *> leis;
    };
    // The list of powers is copied into the inner function, as the argument is gone once the group
    // is made; poder is only referred to, which holds because the groups live no longer than this
    // call.
    const auto eh = [&poder](const QStringList &poderes) { return [&poder, poderes] { return poderes.contains(poder); }; };
    const QList<TGrupo> grupos{
        {72, eh({U("Monarquia")}),
         {"Profanar o Rei (Execução).", "Não reverenciar um membro da família real (Prisão).",
          "Estrangeiros devem pagar o imposto de um ano por usarem o reino (5PO)."}},
        {75, eh({U("Comunismo")}),
         {"Adorar ou portar Símbolo de outra divindade (Execução).", "Profanar a Divindade (Execução).",
          "Ao passar pela imagem da divindade na praça deve-se reverenciar (Prisão).",
          "Magia (Arcana) é desonra. Não é permitida nesse reino.",
          "Feiticeiros são a mácula do mal encarnados e devem ser mortos."}},
        {80, [] { return true; },
         {"Roubo (Execução).", "Matar um Cidadão (Execução).", "Beber em público (Prisão).",
          "Andar Embriagado (Prisão).", "Portar arma na cidade (As mesmas devem estar enroladas e escondidas)(Prisão).",
          "Prostituição é Crime (Execução).", "O Traído pode matar o Traidor.",
          "Um Homem pode exigir um Duelo por sua honra.", "Toque de recolher às 9h (Prisão).",
          "Mendigos e andarilhos não podem entrar na cidade após o pôr do sol (Expulsão).",
          "Proibido aglomerações + de 3 pessoas (Dispersar ou prisão)."}},
        {100, [] { return true; },
         {"O acesso a áreas nobres só é permitido a membros da sociedade.",
          "Ao dormir com uma mulher você é considerado casado e deve tratar da mesma.",
          "O Domingo é Dia Santo. (Prisão)", "Deve-se Tomar banho antes de entrar na cidade. (Prisão)",
          "Mercadores sem licença perdem suas mercadorias (Multa 10PO).",
          "Qualquer pessoa com cheiro de fumo e bebida pode ser um demônio e deve ser preso.",
          "É ilegal usar um disfarce (incluindo fantasias) se você não tiver autorização judicial.",
          "É ilegal abrir uma porteira e não fechar. (Multa 1PO)"}},
        {108, [&tipo] { return Em(tipo, {"Tribo", "Aldeia", "Acampamento"}); },
         {"Estrangeiros não podem portar armas dentro da aldeia (Expulsão).",
          "Crianças não podem sair da aldeia sem um guerreiro (Castigo).",
          "Animal doméstico sagrado. (Escolha um Animal)",
          "Apenas os anciãos podem falar com os espíritos (Exílio).",
          "Forasteiros não podem beber da fonte sagrada (Açoite).",
          "Caçadores devem dividir a caça com toda a tribo (Exílio).",
          "Quem não é da tribo é escravo ou inimigo e deve ser morto."}},
        {115, eh({U("Arcanório"), U("Magocracia")}),
         {"Proibido conjuradores Divinos.", "Proibido conjuradores que não pertençam ao arcanório."}},
        {117, eh({U("Comunismo")}),
         {"Proibido comprar ou vender exceto os escolhidos.",
          "Todos devem servir ao exército, e os estrangeiros que quiserem permanecer no reino terão que passar 6 "
          "meses servindo."}},
    };
    QString numeros;
    // Ten rolls from 20 to 119 are gathered as a sorted list, so the laws come out in group order.
    // Many give nothing: no group covers 20 to 71, 91 to 99 or 119.
    for (int i = 0; i < 10; ++i)
        numeros = Uteis::ListInsertSorted(QString::number(Rola(dado, 100) + 19), numeros);
    QStringList r;
    for (const QString &t : numeros.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int n = t.toInt();
        for (const TGrupo &g : grupos)
            if (n >= g.de && n < g.de + g.leis.size() && g.vale())
                r << U(g.leis.at(n - g.de));
    }
    return r;
}

// Each step takes its rolls from the same die, so with a repeatable die, moving, adding or
// removing a roll changes everything drawn after it.
TCidadeGerada Gera(const TEntrada &e, IBancoRegras &banco, const TDado &dado)
{
    TCidadeGerada c;
    TEditor ed{c, banco, dado, QString()};
    const QStringList tipos = TiposCidade::Nomes();
    // Type 0 and positions outside the list mean that no type was chosen, and one from 1 to 11 is
    // drawn.
    c.tipo = e.tipo >= 1 && e.tipo < tipos.size() ? e.tipo : Rola(dado, 11);
    const QString tipo = tipos.value(c.tipo);
    // Name numbers start at 1, so 0 stands for no names or no die and leaves the name empty.
    // Vegetation and terrain are then simply drawn, as no stem matches.
    const int n = Rola(dado, e.nomes);
    c.nome = n > 0 && e.nomeCidade ? Uteis::StripQuotesCommas(e.nomeCidade(n)) : QString();
    c.regiao = Regiao(int(e.regioes.size()), dado);
    c.populacao = TiposCidade::Populacao(c.tipo, [&](int f) { return Rola(dado, f); });
    c.vegetacao = Vegetacao(c.nome, dado);
    c.ambiente = Ambiente(c.nome, dado);
    c.altitude = Altitude(c.ambiente, dado);
    // These three run from 2 to 101 to suit tables with exclusive bounds, while h and p below run
    // from 1 to 100 for the inclusive ones. All are rolled even when the type ignores them.
    const int a = Rola(dado, 100) + 1, b = Rola(dado, 100) + 1, pc = Rola(dado, 100) + 1;
    c.economia = Economia(tipo, a);
    Racas(ed, tipo, b, pc);

    const int h = Rola(dado, 100), p = Rola(dado, 100);
    c.poder = PoderOficial(tipo, p);
    c.oculto = PoderOculto(tipo, h);
    // Must follow Racas and precede Pessoas: the rulers belong to the city's first race, or to the
    // default of their power if that race cannot be selected.
    ed.SelecionaRacaPessoa(c.racas.isEmpty() ? QString() : c.racas.first().raca);
    Pessoas(ed, tipo);

    // Both halves start neutral, so a city without rulers, a race that is not found or a query
    // that cannot run ends up as "Neutro Autêntico", unless a hidden power overrides it.
    QString t1 = QStringLiteral("Neutro"), t2 = QStringLiteral("Neutro");
    const QString principal = c.pdm.isEmpty() ? QString() : c.pdm.first().value(1);
    try {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT TENDENCIA1, TENDENCIA2 FROM vracas WHERE RACIAL = ? LIMIT 1"));
        q.bind(1, principal);
        if (q.step()) {
            t1 = q.texto(0);
            t2 = q.texto(1);
        }
    } catch (const std::exception &) {
    }
    c.tendencia = Tendencia(t1, t2, !c.oculto.isEmpty(), dado);

    const int porte = Porte(tipo);
    // Temples and organizations each get a count of their own. A size class of 0 returns before
    // rolling, so tribes, hamlets and camps have neither.
    if (const int f = Fundacoes(porte, dado); f > 0)
        Templos(ed, e, f);
    if (const int f = Fundacoes(porte, dado); f > 0)
        Organizacoes(ed, e, f);
    c.leis = Leis(tipo, c.poder, dado);
    return c;
}

// The base city comes in by value and is returned changed. General entries not named here, such as
// the hemisphere and the climate zone, keep what the base had.
Cidade::TCidade Documento(const TCidadeGerada &g, const QStringList &regioes, Cidade::TCidade base)
{
    const QString tipo = TiposCidade::Nomes().value(g.tipo);
    const QString populacao = TiposCidade::TextoPopulacao(g.populacao);
    base.nome = g.nome;
    // Title and reference go in blank on purpose of the list itself, so the base's texts do not
    // carry over to the generated city. A region of -1 gives a blank continent.
    const QList<QPair<const char *, QString>> geral{
        {"Tipo", tipo},
        {"Titulo", QString()},
        {"Referência", QString()},
        {"Continente", regioes.value(g.regiao)},
        {"Vegetação", g.vegetacao},
        {"Ambiente", CidadeAtual::Ambientes().value(g.ambiente)},
        {"Altitude", QString::number(g.altitude)},
        {"População", populacao},
        {"Dinheiro", TiposCidade::Riqueza(tipo, populacao)},
        {"Economia", g.economia},
        {"Poder", g.poder},
        {"Oculto", g.oculto},
        {"Tendência", g.tendencia},
    };
    for (const auto &[chave, valor] : geral)
        base.geral.insert(U(chave), valor);
    // The base's races are emptied first, because the generated ones are appended; the other lists
    // are assigned whole and need no clearing.
    base.racas.clear();
    for (const auto &l : g.racas)
        base.racas << qMakePair(l.raca, l.percentual);
    // Street language and sign language both start from the languages worked out from the races.
    base.idioma = base.placas = g.idiomas;
    base.templos = g.templos;
    base.organizacoes = g.organizacoes;
    base.pdm = g.pdm;
    return base;
}

}
