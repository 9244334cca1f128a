#pragma once
// Guilds and organisations without widgets: the published ones of the rules database
// (dados.listas, read only) and those users write (comum.listas), shared by level and
// attached to campaigns (comum.orgs). The server decides who reads and changes what;
// the rights here only shape the page.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Guildas {

inline constexpr const char *Dados = "dados";
inline constexpr const char *Comum = "comum";

enum class Fonte { Todas, Comunidade, Minhas, Livros };

// The rules-database condition ("" when the choice leaves it out) and the user-made one
// ("" when left out or the user id is no number). The text is matched as typed, its
// quotes doubled; help topics never come.
QString CondicaoLivros(Fonte f, const QString &texto);
QString CondicaoComum(Fonte f, const QString &idUsu, const QString &texto);

struct TLinha {
    QString id, nome, lista, banco, idUsu;
    bool operator==(const TLinha &) const = default;
};
// Published and user-made rows in one list by name ignoring case, then by the rest.
void Ordena(QList<TLinha> &linhas);
// Both queries run and sorted.
QList<TLinha> Buscar(Fonte f, const QString &idUsu, const QString &texto);

// The four sharing levels, 0 to 3 ("Compartilhar:").
const QStringList &Compartilhar();
const QStringList &Tipos();

struct TEntrada {
    QString id = QStringLiteral("0");
    QString banco = QString::fromLatin1(Comum);
    QString idUsu, idCmp;
    QString lista = QStringLiteral("Guilda");
    QString nome, descricao;
    int comum = 1;
};
// The entry, or nullopt when no row is read (a new one, or one the server hides).
std::optional<TEntrada> Ler(const QString &banco, const QString &id);

// What the view page lets the signed-in user do with an entry.
struct TDireitos {
    bool tipoNomeNivel = false; // kind, name and sharing level
    bool descricao = false;
    bool salvar = false;
    bool anexar = false;        // a user-made entry already saved
    bool operator==(const TDireitos &) const = default;
};
TDireitos Direitos(const TEntrada &e, const QString &idUsu, int acesso);

// The columns of a save and their values: the owner and ID_CMP kept (the caller's for a
// new entry), the name without quotes and commas, its search key, the description whole.
QString Colunas();
QStringList Valores(const TEntrada &e, const QString &idUsu);
// Writes the entry; its id.
int Salvar(const TEntrada &e, const QString &idUsu);

enum class Anexo { Anexada, JaEstava, Nada };
// Attaches a user-made entry to the campaign once, even when two copies try together.
Anexo Anexar(const QString &idOrg, const QString &idCmp);

// The organisations grid and chooser of the city being edited.
class ICidadeOrgs {
public:
    virtual ~ICidadeOrgs() = default;
    virtual bool Contem(const QString &nome) const = 0;
    virtual void Acrescenta(const QString &nome) = 0;
    // Empties the chooser, which rebuilds itself with the campaign's entries on its next use.
    virtual void LimpaEscolhas() = 0;
};
// Adds the name to the city unless it is there; a user-made entry is attached to the
// campaign too, and a new attachment empties the chooser. False when nothing changed.
bool AdicionaCidade(ICidadeOrgs &cidade, const QString &nome, const QString &idOrg, const QString &banco,
                    const QString &idCmp);

}
