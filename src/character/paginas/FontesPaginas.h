#pragma once
// Where the back and detailed pages read and write rows: the query facade in the program
// (Verso::FontesServidor), fakes in the tests. An empty function reads as nothing.

#include <QString>
#include <functional>

struct TFontesPaginas {
    // Uteis::SelectRows.
    std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                          const QString &condicao, const QString &limite)>
        Consulta;
    // One column of a rules row by its id: dados tables by name, "talentos" and "itens"
    // through the cached feat and item readers.
    std::function<QString(const QString &tabela, const QString &campo, qint64 id)> Nome;
    // The items form's load label (LbCarga), when the form is open.
    std::function<QString()> RotuloCarga;

    // The detail cache: campanha.personagem DETALHES read, and written (false when the
    // server did not store it); the sheet saved; a line for the error buffer.
    std::function<QString(qint64 idPersonagem)> LeDetalhes;
    std::function<bool(qint64 idPersonagem, const QString &corpo)> GravaDetalhes;
    std::function<bool()> GravaFicha;
    std::function<void(const QString &linha)> Erro;
};
