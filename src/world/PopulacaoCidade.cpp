/*
 * Works out who lives in a city from a grid of race shares and the rules tables. Rule lookups go
 * through one column reader that turns a database error into an empty list, so callers handle "no
 * rows" and "failed" alike. Adding a race keeps the grid ordered by share, and the language lookup
 * relies on that order, because it takes the first two rows as the main races. Random names come
 * from a caller's die, so the caller controls the outcome. The two fixed lists are built once, on
 * first use.
 */
#include "PopulacaoCidade.h"

#include "IBancoRegras.h"
#include "Listas.h"
#include "RacasCidade.h"

#include <exception>

namespace Populacao {

namespace {

// A failed read counts as no rows: an empty list, as the form shows it.
QStringList Coluna(IBancoRegras &banco, const QString &sql, const std::function<void(Sql::Comando &)> &liga)
{
    // Prepare, bind and step all sit inside the try, as each may throw.
    QStringList r;
    try {
        Sql::Comando q = banco.Prepara(sql);
        // An empty binder is allowed, for a statement without parameters.
        if (liga)
            liga(q);
        while (q.step())
            r << q.texto(0);
    } catch (const std::exception &) {
        // An error halfway drops the rows already read, so the caller gets the whole column or
        // nothing, not a part that looks complete.
        r.clear();
    }
    return r;
}

// Adds the race's language ids to a comma-separated list and returns it, so the second race can be
// merged into the first one's result. Language 11 is left out by the query; Idiomas puts it in
// itself where it applies.
QString IdiomasDaRaca(IBancoRegras &banco, const QString &id, QString lista)
{
    const QStringList ids =
        Coluna(banco, QStringLiteral("SELECT ID_IDM FROM raca_idm WHERE ID_IDM <> 11 AND TIPO = 1 AND ID_RAC = ? ORDER BY ID"),
               [&](Sql::Comando &q) { q.bind(1, id.toLongLong()); });
    // An id that does not read as a number is skipped, and the others still count. Going through
    // the number also normalises the text, so " 7" enters the list as "7".
    for (const QString &i : ids) {
        bool ok = false;
        const qlonglong n = i.toLongLong(&ok);
        if (ok)
            lista = Uteis::ListInsertSorted(QString::number(n), lista);
    }
    return lista;
}

// 1..faces from the die; none below one face.
int Rola(const TDado &dado, int faces) { return faces < 1 || !dado ? 0 : dado(faces); }

// A roll of 1 takes the first name, hence the n - 1. An empty list or a missing die rolls 0 and
// gives an empty text, as does a die that answers beyond the list, so the index stays in range.
QString Sorteia(const QStringList &nomes, const TDado &dado)
{
    const int n = Rola(dado, int(nomes.size()));
    return n >= 1 && n <= nomes.size() ? nomes.at(n - 1) : QString();
}

}

// If several rows share the name, the lowest id wins. A failed read also gives 0, since Coluna
// then returns no rows.
qint64 IdRaca(IBancoRegras &banco, const QString &raca)
{
    const QStringList r = Coluna(banco, QStringLiteral("SELECT ID FROM raca WHERE RACA = ? ORDER BY ID LIMIT 1"),
                                 [&](Sql::Comando &q) { q.bind(1, raca); });
    return r.isEmpty() ? 0 : r.first().toLongLong();
}

// The id is used just for a new row; a row already there keeps the id it has and changes its
// share. The total of the shares is not checked here, so a caller that wants at most 100% must
// limit the choice beforehand.
void AdicionaRaca(QList<TLinhaRaca> &grade, const QString &raca, const QString &percentual, const QString &id)
{
    bool achou = false;
    // The loop does not stop at the first match, so repeated rows of a race all end with the same
    // share.
    for (TLinhaRaca &l : grade)
        if (l.raca == raca) {
            l.percentual = percentual;
            achou = true;
        }
    if (!achou)
        grade.append({raca, percentual, id});
    // Sorting follows the update because a changed share may move its row, which makes row indexes
    // held from before the call stale. Idiomas needs this order.
    std::stable_sort(grade.begin(), grade.end(), [](const TLinhaRaca &a, const TLinhaRaca &b) {
        // Shares are compared as tenths, not as text: "10,5%" is 105 and "9%" is 90, so the first
        // goes ahead, while a text comparison would put "9%" first. An unreadable share counts as
        // 0 and sinks to the end.
        return RacasCidade::Decimos(a.percentual) > RacasCidade::Decimos(b.percentual);
    });
}

// Gathers language ids first and turns them into names afterwards. Just the first two rows are
// looked at, so the grid must already be ordered by share; a third race adds nothing however large
// it is.
std::optional<QString> Idiomas(const QList<TLinhaRaca> &grade, IBancoRegras &banco)
{
    if (grade.isEmpty())
        return std::nullopt;
    // An empty or non-numeric id gives nullopt, which tells the caller there is no answer. The id
    // "0" does parse, so such a race goes on to the lookup and, finding no languages, ends at the
    // fallback below.
    bool ok = false;
    const qlonglong id0 = grade.first().id.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Race 1 takes language 11 directly, because the query in IdiomasDaRaca filters that language
    // out and would not return it.
    QString lista = id0 == 1 ? QStringLiteral("11") : IdiomasDaRaca(banco, QString::number(id0), QString());
    if (grade.size() > 1) {
        const TLinhaRaca &segunda = grade.at(1);
        // More than 10% as a share: "10,5%" counts, "1,5%" does not.
        if (segunda.raca != QLatin1String("Outras") && segunda.raca != QLatin1String("Humano") &&
            RacasCidade::Decimos(segunda.percentual) > 100) {
            // An unreadable id in the second row just leaves that race out; the first race's
            // languages still stand. Passing the list in merges both races in one sorted list.
            bool ok2 = false;
            const qlonglong id1 = segunda.id.trimmed().toLongLong(&ok2);
            if (ok2)
                lista = IdiomasDaRaca(banco, QString::number(id1), lista);
        }
    }
    // Reached when the main races have no language besides 11, or when the reads failed.
    if (lista.isEmpty())
        lista = QStringLiteral("11");
    // Ids are replaced by names one by one and sorted again, since the order of the ids says
    // nothing about the order of the names. An id without a row adds no name.
    QString nomes;
    for (const QString &i : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const QString &n : Coluna(banco, QStringLiteral("SELECT IDIOMA FROM idiomas WHERE ID = ?"),
                                       [&](Sql::Comando &q) { q.bind(1, i.toLongLong()); }))
            nomes = Uteis::ListInsertSorted(n, nomes);
    // The list helper works with bare commas; splitting and joining gives the ", " shown to the
    // user. If no name could be read this is an empty text, not nullopt.
    return nomes.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QStringLiteral(", "));
}

// The comparison is exact, so a name that differs in case or in a blank counts as new.
bool AdicionaUnico(QStringList &linhas, const QString &nome)
{
    if (linhas.contains(nome))
        return false;
    linhas << nome;
    return true;
}

// The name is the key, compared exactly. For example, with "Ana" in rows 1 and 4, a call for "Ana"
// changes both and answers 1; with no "Ana" in three rows, it appends a fourth and answers 3.
int AdicionaPessoa(QList<QStringList> &pdm, const QString &cargo, const QString &raca, const QString &nome,
                   const QString &sexo)
{
    int primeira = -1;
    for (int i = 0; i < pdm.size(); ++i) {
        QStringList &l = pdm[i];
        // Short rows are padded to four fields before the name at index 2 is read, because at()
        // and [] need the index to exist. This happens to rows of other names too.
        while (l.size() < 4)
            l << QString();
        if (l.at(2) != nome)
            continue;
        if (primeira < 0)
            primeira = i;
        // The post is written even when empty, which is how a post is cleared. An empty race or
        // sex means "not chosen" and leaves the old value.
        l[0] = cargo;
        if (!raca.isEmpty())
            l[1] = raca;
        if (!sexo.isEmpty())
            l[3] = sexo;
    }
    if (primeira >= 0)
        return primeira;
    pdm.append({cargo, raca, nome, sexo});
    return int(pdm.size()) - 1;
}

// Rolls the die for the first name and then for the surname; a scripted die must supply its
// numbers in that order. An empty candidate list uses up no roll.
QString NomePessoal(IBancoRegras &banco, const QString &raca, const QString &sexo, const TDado &dado)
{
    const QString s = sexo == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M");
    auto primeiros = [&](const QString &r) {
        return Coluna(banco, QStringLiteral("SELECT NOME FROM nomes WHERE SEXO = ? AND TP = 'N' AND RACIAL = ? ORDER BY ID"),
                      [&](Sql::Comando &q) { q.bind(1, s).bind(2, r); });
    };
    // This race may be switched below, and the surname query reads it afterwards, so both parts
    // come from the same race.
    QString r = raca;
    QStringList nomes = primeiros(r);
    // The fallback depends on first names alone. A race that has first names but no surnames stays
    // as it is and gives a first name by itself.
    if (nomes.isEmpty()) {
        r = QStringLiteral("Humano");
        nomes = primeiros(r);
    }
    const QString primeiro = Sorteia(nomes, dado);
    const QString sobrenome = Sorteia(
        Coluna(banco, QStringLiteral("SELECT NOME FROM nomes WHERE TP = 'S' AND RACIAL = ? ORDER BY ID"),
               [&](Sql::Comando &q) { q.bind(1, r); }),
        dado);
    // Joining the parts that exist avoids a stray blank when one is missing; with both missing the
    // result is empty.
    QStringList partes;
    for (const QString &p : {primeiro, sobrenome})
        if (!p.isEmpty())
            partes << p;
    return partes.join(QLatin1Char(' '));
}

// The list is filled on the first call and lives until the program ends, so the reference stays
// valid for callers.
const QStringList &Cargos()
{
    static const QStringList l = [] {
        const char *const c[] = {
            "Adivinador(a)", "Administrador(a)", "Aduaneiro(a)", "Agiota", "Alcaide", "Aldeão", "Alfaiate", "Alferes",
            "Almirante", "Almocreves", "Alquimista", "Ama", "Amaldiçoado", "Anciã", "Ancião", "Arauto", "Arconte",
            "Arcontessa", "Ardina", "Aristocrata", "Armeiro(a)", "Arquiduque", "Arquiduquesa", "Arquiteto(a)",
            "Artesão(ã)", "Artista", "Assistente", "Astrologo(a)", "Atendente", "Barão", "Baronesa", "Barbaro",
            "Barbeiro-Cirurgião", "Bardo", "Barman", "Baronesa", "Bêbado", "Bestiário", "Bibliotecário(a)",
            "Bobo da Corte", "Brigadeiro", "Burgomestre", "Burguês", "Cabo", "Caçador de Ratos", "Caçador(a)", "Cacique",
            "Cafetão(ã)", "Camareiro(a)", "Cameiro(a)-mor", "Camerlengo", "Campeã", "Campeão", "Capataz", "Capelão",
            "Capitão", "Capitão do Mato", "Carcereiro(a)", "Carpideira", "Carpinteiro(a)", "Carroceiro(a)", "Carteiro",
            "Castelão", "Causídico (Advogado)", "Cavaleiro", "Caxeiro-Viajante / Mascate", "Censor", "César",
            "Chanceler", "Chefe", "Chefe da Guarda", "Chefe do Porto", "Cidadão", "Clérigo", "Cobrador de Impostos",
            "Cocheiro(a)", "Comandante", "Comerciante", "Conde", "Condenado", "Condessa", "Conselheiro(a)", "Cônsul",
            "Copista", "Coroinha", "Coronel", "Corretor(a)", "Corsário", "Cosinheiro(a)", "Costureiro(a)",
            "Coveiro(a)", "Cronista", "Curador(a)", "Curandeiro(a)", "Curteiro(a) ou Coureiro(a)", "Cuteleiro(a)",
            "Dama", "Dama de Compania", "Dançarina", "Delegado", "Deputado(a)", "Detetive", "Diplomata", "Ditador(a)",
            "Domador(a)", "Druida", "Druidesa", "Duque", "Duquesa", "Encantador(a)", "Encarregado(a)", "Engenheiro(a)",
            "Escravo(a)", "Escrivão(ã)", "Escudeiro(a)", "Espião", "Estalajeiro(a)", "Eunuco", "Executor", "Fanático",
            "Fazendeiro(a)", "Feiticeiro", "Feitor", "Ferrador(a)", "Ferreiro(a)", "Fiadeira", "Fruteiras", "Fugitivo",
            "General", "Golpista", "Governador(a)", "Governanta", "Governante", "Grão-Mestre", "Guarda", "Guarda-Caça",
            "Guarda-Costas", "Guardiã", "Guardião", "Guerreiro", "Herborista", "Herói", "Heroína", "Hipeis",
            "Hortelãos", "Imperador(a)", "Investigador", "Joalheiro(a)", "Jogral", "Jornaleiro(a)", "Juiz(a)", "khan",
            "Lacaio", "Ladrão", "Lady", "Lapidário(a)", "Latoeiro", "Leiteiro(a)", "Leproso", "Lider",
            "Lider de Guilda", "Lider do Arcanório", "Lider do Clerato", "Lorde", "Lutier", "Mago(a)", "Major",
            "Marcineiro(a)", "Marechal", "Marquês(a)", "Marujo(a)", "Matriarca", "Medico(a)", "Mendigo",
            "Menestrel ou Trovador(a)", "Mensageiro(a)", "Mercador(a)", "Meretriz ou Cortesã", "Mersenário(a)", "Mestra",
            "Mestre", "Mestre de Obras", "Mestre Sala", "Mestre-Sala", "Mineiro(a) ou Garimpeiro(a)", "Ministro(a)",
            "Moleiro(a)", "Monteiro-mor ou Couteiro-mor", "Mordomo", "Nobre", "Oficial", "Oleiro(a)", "Oráculo",
            "Ourives", "Ouvidor(a) ou Corregedor(a)", "Padeiro(a)", "Padre", "Pagé", "Pagem", "Paladino",
            "Palafreneiro(a)", "Parteira", "Passavante", "Patriarca", "Peão", "Pedreiro", "Pedreiro(a)", "Peleiro(a)",
            "Pescador(a)", "Picheiro(a)", "Pirata", "Plebeia", "Plebeu", "Pomareiros", "Prefeito(a)", "Presidente",
            "Primeiro Ministro", "Princesa", "Principe", "Procurado", "Professor(a) ou Mestre", "Profeta", "Profetiza",
            "Progenitor", "Progenitora", "Protetor(a)", "Rainha", "Ranger", "Rebelde", "Regateiras", "Regente", "Rei",
            "Religioso", "Reposteiro-mor", "Sábio(a)", "Samurai ou Bushi", "Sapateiro(a)", "Sargento", "Senador(a)",
            "Senescal", "Senhor de Escravos", "Senhor(a) Feudal", "Soldado", "Tanoeiro(a)", "Taverneiro(a)",
            "Tecelão(ã)", "Tenente", "Tesoureiro(a)", "Timoneiro", "Tosador(a)", "Uchão-mor", "Valet", "Vassala",
            "Vassalo", "Vereador(a)", "Visconde", "Viscondessa", "Xamã", "Xerife"};
        // The texts hold accented letters as UTF-8 bytes, so they must be converted with fromUtf8;
        // a Latin-1 conversion would garble "Aldeão".
        QStringList r;
        for (const char *t : c)
            r << QString::fromUtf8(t);
        return r;
    }();
    return l;
}

// Seven races come first and the rest starts again from "Aarakocra", so sorting the whole list
// would mix the two groups.
const QStringList &RacasPessoa()
{
    static const QStringList l = [] {
        const char *const c[] = {
            "Anão", "Elfo", "Gnomo", "Halfling", "Humano", "Meio-Elfo", "Meio-Orc", "Aarakocra", "Aasimar", "Alaghi",
            "Arconte", "Azer", "Bariaur", "Bugbear", "Bullywug", "Centauro", "Choldrith", "Derro",
            "Devorador de Mentes", "Doppelganger", "Dragoniano", "Dragontino", "Drow", "Fada", "Gárgula",
            "Genasi da Água", "Genasi da Terra", "Genasi do ar", "Genasi do Fogo", "Gigante", "Githyanki", "Githzerai",
            "Gnoll", "Goblin", "Grimlock", "Hengeyokai", "Homem-escorpião", "Hybsil", "Janni", "Kobold", "Kuo-Toa",
            "Lagarto Ígneo", "Locathah", "Malaugrym", "Meazel", "Minotauro", "Ogro", "Orc", "Povo do Mar",
            "Povo Lagarto", "Povo-Espírito", "Pixie", "Quitina", "Rakshasa", "Robgoblin", "Sahuagin", "Salamandra",
            "Sátiro", "Shalarin", "Siv", "Slaad", "Tanarukk", "Tiefling", "Troglodita", "Troll", "Vanara", "Vistani",
            "Wemic", "Xill", "Yuan-ti"};
        QStringList r;
        for (const char *t : c)
            r << QString::fromUtf8(t);
        return r;
    }();
    return l;
}

}
