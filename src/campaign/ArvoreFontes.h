#pragma once
// The allowed-sources tree of the campaign settings: settings (top level) holding
// their books. Only books count; a setting's mark follows its books.

#include <QList>
#include <QString>
#include <QStringList>

struct TLivroFonte {
    int id = 0; // the rules table fonte's ID
    QString texto;
    bool marcado = false;
};

struct TCenarioFonte {
    int id = 0; // the rules table cenario's ID
    QString texto;
    bool marcado = false;
    QList<TLivroFonte> livros;
};

class TArvoreFontes {
public:
    QList<TCenarioFonte> cenarios;

    void MarcaTudo(bool marcado);
    // Marks exactly the books whose ids are in the comma list (compared as whole
    // numbers) and their settings; answers those books' titles in tree order.
    QStringList MarcaFontes(const QString &fontes);
    // A setting's new mark reaches all its books.
    void MudaCenario(int cenario, bool marcado);
    // A checked book checks its setting; an unchecked one leaves the setting checked
    // only while another of its books is.
    void MudaLivro(int cenario, int livro, bool marcado);
    // Choosing the main setting: it is checked with all its books, every other setting
    // unchecked with its books, except "Comum", which keeps its state.
    void EscolhePrincipal(const QString &principal);
    // The "Fontes" value: checked books' ids, two digits at least, sorted as text,
    // joined by ",".
    QString GetFontes() const;
};
