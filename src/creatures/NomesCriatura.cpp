/*
 * Draws names for creatures from the rules database's nomes table and looks up what a name means.
 * A filter becomes a condition with "?" marks plus a list of values in the same order; the rows
 * that answer it are read in ID order, and one die roll picks among them. Given name and surname
 * are two separate queries and two rolls, and they share the race and nationality part.
 */
#include "NomesCriatura.h"

#include "Dice.h"
#include "IBancoRegras.h"

namespace Bestiario {

namespace {

QStringList nomes(const TConsultaNome &c)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT NOME FROM nomes WHERE ") + c.condicao +
                                             QStringLiteral(" ORDER BY ID"));
    // Bind positions start at 1 while the list starts at 0. The values must stand in the order in
    // which their "?" marks were added to the condition.
    for (int i = 0; i < c.valores.size(); ++i)
        q.bind(i + 1, c.valores.at(i));
    QStringList r;
    while (q.step())
        r << q.texto(0);
    return r;
}

// One row drawn from the answer: a die of as many faces as rows (one when none).
QString sorteia(const QStringList &linhas)
{
    // Three rows roll a die of three faces, and a roll of 3 takes index 2. With no rows the single
    // face gives index 0, which value() answers with an empty string.
    const int r = Uteis::RollDie(qMax(1, int(linhas.size())));
    return linhas.value(r - 1);
}

void origem(const TFiltroNome &f, TConsultaNome &c)
{
    // A position outside the list, such as -1, adds nothing, so names of every race stay in the
    // draw.
    if (f.raca >= 0 && f.raca < RacasDosNomes().size()) {
        c.condicao += QStringLiteral(" and RACIAL = ?");
        c.valores << RacasDosNomes().at(f.raca);
        // Position 4 is "Humano": reordering the race list would move the nationality filter to
        // another race.
        if (f.raca == 4 && f.nacionalidade >= 0 && f.nacionalidade < NacionalidadesDosNomes().size()) {
            c.condicao += QStringLiteral(" and NACIONALIDADE = ?");
            c.valores << NacionalidadesDosNomes().at(f.nacionalidade);
        }
    }
}

}

const QStringList &RacasDosNomes()
{
    static const QStringList l{QStringLiteral("Anão"), QStringLiteral("Elfo"), QStringLiteral("Gnomo"),
                               QStringLiteral("Halfling"), QStringLiteral("Humano"), QStringLiteral("Orc")};
    return l;
}

const QStringList &NacionalidadesDosNomes()
{
    static const QStringList l = [] {
        QStringList r;
        for (const char *n :
             {"Africano", "Anglo-saxão", "Árabe", "Aramaico", "Armênio", "", "Fantasia", "Assírio", "Australiano",
              "Austríaco", "Babilônico", "Basco", "Bíblico", "Bretão", "Britânico", "Búlgaro", "Catalão", "Celta",
              "Chinês", "Coreano", "Croata", "Egípcio", "Escocês", "Eslavo", "Espanhol", "Esperanto", "Etrusco",
              "Fenício", "Francês", "Gaulês", "Germânico", "Gótico", "Grego", "Havaiano", "Hebraico", "Helênico",
              "Hindu", "Holandês", "Húngaro", "Inca", "Indígena", "Inglês", "Irlandês", "Italiano", "Japonês", "Judeu",
              "Latim", "Lituano", "Mitológico", "Muçulmano", "Nórdico", "Persa", "Peruano",
              "Polonês", "Português", "Russo", "Sânscrito", "Sueco", "Tcheco", "Teutônico", "Tupi", "Turco", "Ucraniano",
              "Vietnamita", "Yorubá"})
            r << QString::fromUtf8(n);
        return r;
    }();
    return l;
}

TConsultaNome ConsultaPrenome(const TFiltroNome &f)
{
    TConsultaNome c{QStringLiteral("TP = 'N'"), {}};
    origem(f, c);
    c.condicao += f.feminino ? QStringLiteral(" and SEXO = 'F'") : QStringLiteral(" and SEXO = 'M'");
    if (!f.significado.trimmed().isEmpty()) {
        c.condicao += QStringLiteral(" and (SIGNIFICADO Like ? or SIGNIFICADO Like ?)");
        // The text is bound twice, as typed and in lower case, so "Luz" also finds a meaning
        // written "luz".
        c.valores << QLatin1Char('%') + f.significado + QLatin1Char('%')
                  << QLatin1Char('%') + f.significado.toLower() + QLatin1Char('%');
    }
    return c;
}

TConsultaNome ConsultaSobrenome(const TFiltroNome &f)
{
    TConsultaNome c{QStringLiteral("TP = 'S'"), {}};
    origem(f, c);
    return c;
}

QString SorteiaNome(const TFiltroNome &f)
{
    QString nome = sorteia(nomes(ConsultaPrenome(f)));
    if (f.sobrenome)
        nome += QLatin1Char(' ') + sorteia(nomes(ConsultaSobrenome(f)));
    return nome;
}

QString SignificadoNome(const QString &nome)
{
    QStringList partes;
    // Each word is looked up by itself, and the first row by ID decides its meaning, so a name and
    // surname can each add a part.
    for (const QString &palavra : nome.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT SIGNIFICADO FROM nomes WHERE NOME = ? ORDER BY ID"));
        q.bind(1, palavra);
        if (q.step() && !q.texto(0).trimmed().isEmpty())
            partes << q.texto(0);
    }
    return partes.join(QStringLiteral(" - "));
}

}
