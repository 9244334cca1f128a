// The name lists of the master's name panel and the draws from the names table.
#include "NomesNPC.h"

#include "Dice.h"
#include "IBancoRegras.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace NomesNPC {

const QStringList &Racas()
{
    static const QStringList l{u""_s, u"Anão"_s, u"Elfo"_s, u"Gnomo"_s, u"Halfling"_s, u"Humano"_s, u"Orc"_s};
    return l;
}

const QStringList &Nacionalidades()
{
    static const QStringList l{
        u""_s, u"Fantasia"_s, u"Africano"_s, u"Anglo-saxão"_s, u"Árabe"_s, u"Aramaico"_s, u"Armênio"_s, u"Assírio"_s,
        u"Australiano"_s, u"Austríaco"_s, u"Babilônico"_s, u"Basco"_s, u"Bíblico"_s, u"Bretão"_s, u"Britânico"_s,
        u"Búlgaro"_s, u"Catalão"_s, u"Celta"_s, u"Chinês"_s, u"Coreano"_s, u"Croata"_s, u"Egípcio"_s, u"Escocês"_s,
        u"Eslavo"_s, u"Espanhol"_s, u"Esperanto"_s, u"Etrusco"_s, u"Fenício"_s, u"Francês"_s, u"Gaulês"_s,
        u"Germânico"_s, u"Gótico"_s, u"Grego"_s, u"Havaiano"_s, u"Hebraico"_s, u"Helênico"_s, u"Hindu"_s,
        u"Holandês"_s, u"Húngaro"_s, u"Inca"_s, u"Indígena"_s, u"Inglês"_s, u"Irlandês"_s, u"Italiano"_s,
        u"Japonês"_s, u"Judeu"_s, u"Latim"_s, u"Lituano"_s, u"Mitológico"_s,
        u"Muçulmano"_s, u"Nórdico"_s, u"Persa"_s, u"Peruano"_s, u"Polonês"_s, u"Português"_s, u"Russo"_s,
        u"Sânscrito"_s, u"Sueco"_s, u"Tcheco"_s, u"Teutônico"_s, u"Tupi"_s, u"Turco"_s, u"Ucraniano"_s, u"Vietnamita"_s,
        u"Yorubá"_s
    };
    return l;
}

// "Baronesa" twice and the blank after "Hortelãos" are as the lists were always shown.
const QStringList &Cargos()
{
    // Cargo reads this list by position: index 0 stands for typed text, and the later indexes
    // return the entry itself, so the first entry has to stay first.
    static const QStringList l{
        u"_Digitar_"_s, u"Adivinador(a)"_s, u"Administrador(a)"_s, u"Aduaneiro(a)"_s, u"Agiota"_s, u"Alcaide"_s,
        u"Aldeão"_s, u"Alfaiate"_s, u"Alferes"_s, u"Almirante"_s, u"Almocreves"_s, u"Alquimista"_s, u"Ama"_s,
        u"Amaldiçoado"_s, u"Anciã"_s, u"Ancião"_s, u"Arauto"_s, u"Arconte"_s, u"Arcontessa"_s, u"Ardina"_s,
        u"Aristocrata"_s, u"Armeiro(a)"_s, u"Arquiduque"_s, u"Arquiduquesa"_s, u"Arquiteto(a)"_s, u"Artesão(ã)"_s,
        u"Artista"_s, u"Assistente"_s, u"Astrologo(a)"_s, u"Atendente"_s, u"Barão"_s, u"Baronesa"_s, u"Barbaro"_s,
        u"Barbeiro-Cirurgião"_s, u"Bardo"_s, u"Barman"_s, u"Baronesa"_s, u"Bêbado"_s, u"Bestiário"_s,
        u"Bibliotecário(a)"_s, u"Bobo da Corte"_s, u"Brigadeiro"_s, u"Burgomestre"_s, u"Burguês"_s, u"Cabo"_s,
        u"Caçador de Ratos"_s, u"Caçador(a)"_s, u"Cacique"_s, u"Cafetão(ã)"_s, u"Camareiro(a)"_s,
        u"Cameiro(a)-mor"_s, u"Camerlengo"_s, u"Campeã"_s, u"Campeão"_s, u"Capataz"_s, u"Capelão"_s, u"Capitão"_s,
        u"Capitão do Mato"_s, u"Carcereiro(a)"_s, u"Carpideira"_s, u"Carpinteiro(a)"_s, u"Carroceiro(a)"_s,
        u"Carteiro"_s, u"Castelão"_s, u"Causídico (Advogado)"_s, u"Cavaleiro"_s, u"Caxeiro-Viajante / Mascate"_s,
        u"Censor"_s, u"César"_s, u"Chanceler"_s, u"Chefe"_s, u"Chefe da Guarda"_s, u"Chefe do Porto"_s, u"Cidadão"_s,
        u"Clérigo"_s, u"Cobrador de Impostos"_s, u"Cocheiro(a)"_s, u"Comandante"_s, u"Comerciante"_s, u"Conde"_s,
        u"Condenado"_s, u"Condessa"_s, u"Conselheiro(a)"_s, u"Cônsul"_s, u"Copista"_s, u"Coroinha"_s, u"Coronel"_s,
        u"Corretor(a)"_s, u"Corsário"_s, u"Cosinheiro(a)"_s, u"Costureiro(a)"_s, u"Coveiro(a)"_s, u"Cronista"_s,
        u"Curador(a)"_s, u"Curandeiro(a)"_s, u"Curteiro(a) ou Coureiro(a)"_s, u"Cuteleiro(a)"_s, u"Dama"_s,
        u"Dama de Compania"_s, u"Dançarina"_s, u"Delegado"_s, u"Deputado(a)"_s, u"Detetive"_s, u"Diplomata"_s,
        u"Ditador(a)"_s, u"Domador(a)"_s, u"Druida"_s, u"Druidesa"_s, u"Duque"_s, u"Duquesa"_s, u"Encantador(a)"_s,
        u"Encarregado(a)"_s, u"Engenheiro(a)"_s, u"Escravo(a)"_s, u"Escrivão(ã)"_s, u"Escudeiro(a)"_s, u"Espião"_s,
        u"Estalajeiro(a)"_s, u"Eunuco"_s, u"Executor"_s, u"Fanático"_s, u"Fazendeiro(a)"_s, u"Feiticeiro"_s,
        u"Feitor"_s, u"Ferrador(a)"_s, u"Ferreiro(a)"_s, u"Fiadeira"_s, u"Fruteiras"_s, u"Fugitivo"_s, u"General"_s,
        u"Golpista"_s, u"Governador(a)"_s, u"Governanta"_s, u"Governante"_s, u"Grão-Mestre"_s, u"Guarda"_s,
        u"Guarda-Caça"_s, u"Guarda-Costas"_s, u"Guardiã"_s, u"Guardião"_s, u"Guerreiro"_s, u"Herborista"_s,
        u"Herói"_s, u"Heroína"_s, u"Hipeis"_s, u"Hortelãos "_s, u"Imperador(a)"_s, u"Investigador"_s,
        u"Joalheiro(a)"_s, u"Jogral"_s, u"Jornaleiro(a)"_s, u"Juiz(a)"_s, u"khan"_s, u"Lacaio"_s, u"Ladrão"_s,
        u"Lady"_s, u"Lapidário(a)"_s, u"Latoeiro"_s, u"Leiteiro(a)"_s, u"Leproso"_s, u"Lider"_s,
        u"Lider de Guilda"_s, u"Lider do Arcanório"_s, u"Lider do Clerato"_s, u"Lorde"_s, u"Lutier"_s, u"Mago(a)"_s,
        u"Major"_s, u"Marcineiro(a)"_s, u"Marechal"_s, u"Marquês(a)"_s, u"Marujo(a)"_s, u"Matriarca"_s,
        u"Medico(a)"_s, u"Mendigo"_s, u"Menestrel ou Trovador(a)"_s, u"Mensageiro(a)"_s, u"Mercador(a)"_s,
        u"Meretriz ou Cortesã"_s, u"Mersenário(a)"_s, u"Mestra"_s, u"Mestre"_s, u"Mestre de Obras"_s,
        u"Mestre Sala"_s, u"Mestre-Sala"_s, u"Mineiro(a) ou Garimpeiro(a)"_s, u"Ministro(a)"_s, u"Moleiro(a)"_s,
        u"Monteiro-mor ou Couteiro-mor"_s, u"Mordomo"_s, u"Nobre"_s, u"Oficial"_s, u"Oleiro(a)"_s, u"Oráculo"_s,
        u"Ourives"_s, u"Ouvidor(a) ou Corregedor(a)"_s, u"Padeiro(a)"_s, u"Padre"_s, u"Pagé"_s, u"Pagem"_s,
        u"Paladino"_s, u"Palafreneiro(a)"_s, u"Parteira"_s, u"Passavante"_s, u"Patriarca"_s, u"Peão"_s,
        u"Pedreiro"_s, u"Pedreiro(a)"_s, u"Peleiro(a)"_s, u"Pescador(a)"_s, u"Picheiro(a)"_s, u"Pirata"_s,
        u"Plebeia"_s, u"Plebeu"_s, u"Pomareiros"_s, u"Prefeito(a)"_s, u"Presidente"_s, u"Primeiro Ministro"_s,
        u"Princesa"_s, u"Principe"_s, u"Procurado"_s, u"Professor(a) ou Mestre"_s, u"Profeta"_s, u"Profetiza"_s,
        u"Progenitor"_s, u"Progenitora"_s, u"Protetor(a)"_s, u"Rainha"_s, u"Ranger"_s, u"Rebelde"_s, u"Regateiras"_s,
        u"Regente"_s, u"Rei"_s, u"Religioso"_s, u"Reposteiro-mor"_s, u"Sábio(a)"_s, u"Samurai ou Bushi"_s,
        u"Sapateiro(a)"_s, u"Sargento"_s, u"Senador(a)"_s, u"Senescal"_s, u"Senhor de Escravos"_s,
        u"Senhor(a) Feudal"_s, u"Soldado"_s, u"Tanoeiro(a)"_s, u"Taverneiro(a)"_s, u"Tecelão(ã)"_s, u"Tenente"_s,
        u"Tesoureiro(a)"_s, u"Timoneiro"_s, u"Tosador(a)"_s, u"Uchão-mor"_s, u"Valet"_s, u"Vassala"_s, u"Vassalo"_s,
        u"Vereador(a)"_s, u"Visconde"_s, u"Viscondessa"_s, u"Xamã"_s, u"Xerife"_s
    };
    return l;
}

namespace {

// A typed text matched literally inside a LIKE pattern.
QString literal(QString s)
{
    // The backslash has to be doubled first. Done last, it would also double the ones just put
    // before "%" and "_", and these would become wildcards again. "50%" ends as "50\%".
    s.replace(u'\\', u"\\\\"_s);
    s.replace(u'%', u"\\%"_s);
    s.replace(u'_', u"\\_"_s);
    return s;
}

// One drawn row; a NULL in either column arrives as "" through the COALESCE in sorteia.
struct TLinha {
    QString nome, significado;
};

// Every row of the condition, in the table's order, then one of them by a fair die.
std::optional<TLinha> sorteia(const QString &condicao, const QStringList &valores)
{
    // The condition is joined into the SQL, so callers build it from fixed fragments and pass what
    // the user chose or typed in valores.
    Sql::Comando q = Regras::Banco().Prepara(u"SELECT COALESCE(NOME, ''), COALESCE(SIGNIFICADO, '') FROM nomes WHERE "_s +
                                             condicao + u" ORDER BY ID"_s);
    // SQLite numbers parameters from 1. The values must stand in the same order as the "?" marks
    // in the condition.
    for (int i = 0; i < valores.size(); ++i)
        q.bind(i + 1, valores[i]);
    QList<TLinha> linhas;
    while (q.step())
        linhas.append({q.texto(0), q.texto(1)});
    // Leaves before the die is rolled, since a die with no sides has no result to pick a row by.
    if (linhas.isEmpty())
        return std::nullopt;
    const int r = Uteis::RollDie(int(linhas.size()));
    // The roll counts from 1 and the list from 0: with 7 rows, a 7 reads index 6. The clamp keeps
    // an out-of-range roll on a real row.
    return linhas.value(std::clamp(r, 1, int(linhas.size())) - 1);
}

// The race and, for humans only, the nationality.
void origem(const TFiltroNome &f, QString &condicao, QStringList &valores)
{
    // Without a race the nationality is ignored too, even if one is set.
    if (f.raca.isEmpty())
        return;
    // Each fragment with a "?" is added together with its value, which keeps the two lists in step
    // for sorteia.
    condicao += u" AND RACIAL = ?"_s;
    valores << f.raca;
    if (f.raca == u"Humano"_s && !f.nacionalidade.isEmpty()) {
        condicao += u" AND NACIONALIDADE = ?"_s;
        valores << f.nacionalidade;
    }
}

}

// Builds one condition for the given name and, if asked, a second for the surname, each drawn by
// its own call of sorteia. The two draws are independent, so either may find nothing while the
// other succeeds.
TNomeSorteado SorteiaNome(const TFiltroNome &f)
{
    TNomeSorteado r;
    r.significado = RotuloSignificado;
    QString condicao = u"TP = 'N'"_s;
    QStringList valores;
    origem(f, condicao, valores);
    condicao += u" AND SEXO = ?"_s;
    valores << (f.feminino ? u"F"_s : u"M"_s);
    // Trimming only decides whether there is anything to search for; the text is then searched
    // with its blanks as typed.
    if (!f.significado.trimmed().isEmpty()) {
        const QString s = literal(f.significado);
        // SQLite's LIKE ignores case for ASCII letters only, so an accented capital would miss its
        // small form. The second pattern covers that: "Água" is also searched as "água".
        condicao += u" AND (SIGNIFICADO LIKE ? ESCAPE '\\' OR SIGNIFICADO LIKE ? ESCAPE '\\')"_s;
        valores << u"%"_s + s + u"%"_s << u"%"_s + s.toLower() + u"%"_s;
    }
    // With no fitting row the name stays "" and the meaning stays the bare label, which LinhaNotas
    // recognises.
    if (const auto l = sorteia(condicao, valores)) {
        r.nome = l->nome;
        r.significado += l->significado;
    }
    if (f.sobrenome) {
        QString c = u"TP = 'S'"_s;
        QStringList v;
        // The surname repeats race and nationality but not sex or meaning, so a search for a
        // meaning narrows the given name alone.
        origem(f, c, v);
        if (const auto l = sorteia(c, v)) {
            r.nome += u' ' + l->nome;
            // A surname without a meaning adds nothing, so no ", " is left hanging at the end.
            if (!l->significado.isEmpty())
                r.significado += u", "_s + l->significado;
        }
    }
    return r;
}

QString PrimeiroNome(const QString &nome)
{
    // A name without a space is its own first word, and an empty name stays empty.
    const qsizetype i = nome.indexOf(u' ');
    return i < 0 ? nome : nome.left(i);
}

QString AplicaApelido(QString apelido, const QString &nome)
{
    const qsizetype i = apelido.indexOf(u'%');
    // Only the first "%" is replaced; a later one stays in the text as it is.
    if (i >= 0)
        apelido.replace(i, 1, PrimeiroNome(nome));
    return apelido;
}

QString SorteiaApelido(bool feminino, const QString &nome)
{
    // A nickname of no sex fits both.
    QString condicao = feminino ? u"TP = 'A' AND COALESCE(SEXO, '') <> 'M'"_s : u"TP = 'A' AND COALESCE(SEXO, '') <> 'F'"_s;
    // Without a name there is nothing to put in place of "%".
    if (nome.isEmpty())
        condicao += u" AND instr(COALESCE(NOME, ''), '%') = 0"_s;
    // The condition holds no "?", so there are no values to bind.
    const auto l = sorteia(condicao, {});
    return l ? AplicaApelido(l->nome, nome) : QString();
}

QString ParteNome(const QString &nome, const QString &apelido)
{
    // With both empty the result is "", because the nickname is returned as it stands.
    if (nome.isEmpty())
        return apelido;
    if (apelido.isEmpty())
        return nome;
    return nome + u" ("_s + apelido + u')';
}

QString Cargo(int indice, const QString &digitado)
{
    // Index 0 is excluded here because its entry is a marker, not a role. An index below 0 or past
    // the end falls through to "".
    if (indice > 0 && indice < Cargos().size())
        return Cargos().at(indice);
    // Blank typing counts as no role, but accepted text is returned with its outer blanks.
    if (indice == 0 && !digitado.trimmed().isEmpty())
        return digitado;
    return QString();
}

QString LinhaNotas(const QString &cargo, const QString &nome, const QString &apelido, const QString &significado,
                   bool comSignificado)
{
    // Without a role the ": " goes too, and the line starts with the name.
    QString l = cargo.isEmpty() ? QString() : cargo + u": "_s;
    l += ParteNome(nome, apelido);
    // A meaning equal to the bare label says nothing was found, so the brackets are left out. The
    // comparison is exact, so the label must come from RotuloSignificado.
    if (comSignificado && significado != RotuloSignificado)
        l += u" ("_s + significado + u')';
    return l;
}

QString EntradaNPC(const QString &cargo, const QString &nome, const QString &apelido)
{
    return ParteNome(nome, apelido) + u'|' + cargo;
}

TInsercao Insere(const QString &texto, const QString &linha, int posicao)
{
    // Below 2 the caret is taken as never placed: the line goes last.
    if (posicao < 2 || posicao > texto.size()) {
        // An empty text always ends up in this branch, since every position is either below 2 or
        // past its end. It gets the line without a leading line break.
        if (texto.isEmpty())
            return {linha, int(linha.size())};
        // A line break is added only if the text does not already end with one: "a" becomes "a",
        // break, line, while a text ending in a break gains no blank line.
        const QString sep = texto.endsWith(u'\n') ? QString() : u"\n"_s;
        const QString t = texto + sep + linha;
        // The caret goes behind the new line, at the end of the text.
        return {t, int(t.size())};
    }
    // Inside the text the line is spliced in with no line break, and the caret stays in front of
    // it. With "abcd" and position 2, "X" gives "abXcd" and caret 2. A position equal to the
    // length also comes here and appends directly.
    return {texto.left(posicao) + linha + texto.mid(posicao), posicao};
}

}
