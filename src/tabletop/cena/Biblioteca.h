#pragma once
// The scene library's rules without a window or a server: the fifteen kinds, a shared
// name made plain and numbered so that it is unique, the description's cut, the list's
// conditions (kind, search, keyset pages by name) and the page keys, and the document a
// loaded entry leaves in the slot (events active and met by nobody, fog hiding tokens).
//
//   Biblioteca::NomeBase("floresta escura 2");              // "Floresta Escura"
//   Biblioteca::Numera("Floresta Escura", ocupado);          // "Floresta Escura 01" when 00 is taken
//   Biblioteca::CondicaoPagina("Todos", "50%", "Rio 03");    // the page after "Rio 03" of names holding "50%"

#include <IniStore.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Biblioteca {

// "Todos" and the fifteen kinds, as the filter lists them.
inline const QString kTodos = QStringLiteral("Todos");
const QStringList &Tipos();

// Longest base name, the share's stored name, the description and the edited link.
inline constexpr int kBase = 95;
inline constexpr int kNomeCompartilhado = 80;
inline constexpr int kDescricao = 250;
inline constexpr int kLink = 1999;

// The typed name's first 95 characters without quotes and commas, in proper case, with
// the trailing blanks and digits dropped ("Rio 2" -> "Rio"; digits only -> "").
QString NomeBase(const QString &digitado);
// The board's share stores 80 characters: its base leaves room for the number, so the
// stored name stays the numbered, unique one.
QString BaseCompartilhada(const QString &digitado);
// The name a share panel offers for a picture link: its file name before the first ".".
QString NomeDoLink(const QString &link);
// base + " " + the number written with at least two digits.
QString Numerado(const QString &base, int i);
// The first free name: "base 00" unless base or "base 00" is taken, then "base 01" ...
// `ocupado` answers whether another entry holds that name.
QString Numera(const QString &base, const std::function<bool(const QString &nome)> &ocupado);
// The name numbered once more after a save met it taken: the next number up.
QString Renumera(const QString &base, const QString &numerado, const std::function<bool(const QString &nome)> &ocupado);
// Without quotes and commas, cut to 250 characters.
QString Descricao(const QString &texto);
// What the share panel's counter says of the description as typed.
QString Contador(const QString &texto);

// "NOME = 'nome'", and " and ID <> id" for an edited entry (id above 0).
QString CondicaoNome(const QString &nome, qint64 idExcluido);
// A text for LIKE in which "%", "_" and the escape "!" are taken literally, between "%".
QString PadraoContem(const QString &busca);
// The list's condition: every entry, of the kind unless "Todos", whose name holds the
// trimmed search text, after the previous page's key when there is one, by name.
QString CondicaoPagina(const QString &tipo, const QString &busca, const QString &chaveAnterior);

// The page keys: entry P is the last name of page P. A page without rows keeps the key of
// the page before it, so moving on from it shows what follows that key again.
class TChaves {
public:
    // The key the condition of page P starts after ("" for page 0).
    QString Antes(int pagina) const;
    // Page P read: its last name, "" when it had no row.
    void Define(int pagina, const QString &ultimoNome);

private:
    QStringList m_chaves;
};

// A whole-number id above 0, or nothing ("1 or 1=1", "", "0").
std::optional<qint64> Id(const QString &texto);

// After the library sections came into the slot: every event "Ativo" and met by nobody,
// every fog area hiding the tokens under it.
void PreparaCarregada(IniStore &s, const QString &cena);

}
