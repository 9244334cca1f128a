#pragma once
// The character's description page ("Imprimir" on the identity page): who the character
// is, written from the page's fields as they stand, saved or not, as one reading page.
// Nothing is stored and nothing reaches the server.

#include "Historico.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Descricao {

// A combo box's text when an item is chosen, nothing when none is.
using TEscolha = std::optional<QString>;

struct TDadosDescricao {
    QString nome, apelido;
    TEscolha raca, modelo;
    QString imagem;
    QString idade, altura, tamanho, peso, sexo;
    QString lei, moral;
    QString nascimento;
    TEscolha sexualidade;
    QStringList idiomas;
    QString corCabelo, tipoCabelo, olhos, pele;
    TEscolha escola, proibida1;
    QString proibida2;
    TEscolha divindade;
    QStringList dominios;
    TEscolha organizacao, organizacao2;
    QString outros;
    Historico::TMemos memos;
};

// The whole page text, its closing lines included.
QString Pagina(const TDadosDescricao &d);

}
