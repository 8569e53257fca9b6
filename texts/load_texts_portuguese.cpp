/*
 * Assigns the Portuguese wording to the interface text slots, one SARNEL_TEXT call per slot,
 * grouped under headings that follow the windows and features that show them. The function has no
 * branches, loops or state of its own and runs straight through. No slot is named twice, so no
 * call here overwrites another. Accented letters are written directly into the literals, so the
 * file has to stay in the source encoding the build expects: re-saving it in another encoding
 * changes the bytes of every accented text.
 */
#include "texts/language_loaders.h"

// Portuguese: every loaded slot except three groups the language has never carried: append to
// stock, contour, selection, default value, new, part number, redo, rename and space; the
// options of the drawing import with paste from clipboard and relative; and the texts of
// parameterized products. Those keep the text of the language selected before. "Level",
// "Paste", "Start" and "Stop" stay English words.
void load_texts_portuguese() {
    // Composite texts and the texts they are built from
    SARNEL_TEXT(txt_angle, "Ângulo");
    // The four sides are single words (Superior, Esquerda, Inferior, Direita). The heading marks
    // them as pieces of composite texts, so making one of them longer also makes each text built
    // from it longer.
    SARNEL_TEXT(txt_top, "Superior");
    SARNEL_TEXT(txt_left, "Esquerda");
    SARNEL_TEXT(txt_bottom, "Inferior");
    SARNEL_TEXT(txt_right, "Direita");
    // The same term comes back in txt_tolerance_edge_bands (Tolerância das fitas de borda).
    // Changing it here without changing that text leaves two names for one thing on screen.
    SARNEL_TEXT(txt_edge_bands, "Fitas de borda");
    SARNEL_TEXT(txt_grinding, "Retificação");
    SARNEL_TEXT(txt_trim, "Refilo");
    // Holds the same word as txt_waste_2 under the grid heading. They are separate slots, so an
    // edit to one does not reach the other, and both have to be changed together.
    SARNEL_TEXT(txt_waste, "Desperdício");
    SARNEL_TEXT(txt_offset, "Deslocamento");
    SARNEL_TEXT(txt_cuts, "Cortes");

    // Main window: menus and tool bars
    SARNEL_TEXT(txt_file, "Arquivo");
    SARNEL_TEXT(txt_exit, "Sair");
    SARNEL_TEXT(txt_settings, "Configurações");
    SARNEL_TEXT(txt_technical, "Técnicas");
    SARNEL_TEXT(txt_linear, "Linear");
    SARNEL_TEXT(txt_general, "Gerais");
    // Pairs with txt_restore_defaults_question under the messages heading. The menu entry and the
    // question both use the verb restaurar and should keep it.
    SARNEL_TEXT(txt_restore_default_settings, "Restaurar configurações padrão");
    SARNEL_TEXT(txt_interface, "Interface");
    SARNEL_TEXT(txt_working_folder, "Pasta de trabalho");
    SARNEL_TEXT(txt_two_panels, "Dois painéis");
    SARNEL_TEXT(txt_materials, "Materiais");
    SARNEL_TEXT(txt_project, "Projeto");
    SARNEL_TEXT(txt_import, "Importar");
    SARNEL_TEXT(txt_export_everything, "Exportar tudo");
    SARNEL_TEXT(txt_export, "Exportar");
    SARNEL_TEXT(txt_about, "Sobre");
    SARNEL_TEXT(txt_latest_solutions, "Últimas soluções");
    SARNEL_TEXT(txt_help, "Ajuda");
    SARNEL_TEXT(txt_online_help, "Ajuda on-line");
    SARNEL_TEXT(txt_service, "Serviço");
    SARNEL_TEXT(txt_load_everything, "Carregar tudo");
    SARNEL_TEXT(txt_updates, "Atualizações");
    // The uppercase headers are separate slots from txt_pieces and txt_stock and are typed out in
    // capitals, with the Ç kept. A change to the mixed-case word has to be copied here by hand.
    SARNEL_TEXT(txt_pieces_caps, "PEÇAS");
    SARNEL_TEXT(txt_stock_caps, "ESTOQUE");
    // Same text as txt_append_2 a few lines down. These are two slots holding one word, so keep
    // them equal when editing.
    SARNEL_TEXT(txt_append, "Acrescentar");
    SARNEL_TEXT(txt_add_piece, "Adicionar uma peça");
    SARNEL_TEXT(txt_delete, "Excluir");
    SARNEL_TEXT(txt_delete_selected_piece, "Excluir a peça selecionada");
    SARNEL_TEXT(txt_open, "Abrir");
    SARNEL_TEXT(txt_load_parts_hint, "Carregar peças existentes de um arquivo.");
    SARNEL_TEXT(txt_load_append, "Carregar e acrescentar");
    SARNEL_TEXT(txt_load_append_hint, "Carregar um arquivo e acrescentar os dados às peças atuais.");
    SARNEL_TEXT(txt_append_2, "Acrescentar");
    SARNEL_TEXT(txt_save, "Salvar");
    SARNEL_TEXT(txt_save_to_file, "Salvar em arquivo");
    SARNEL_TEXT(txt_save_as, "Salvar como");
    SARNEL_TEXT(txt_save_as_hint, "Salvar as peças em um arquivo com outro nome.");
    SARNEL_TEXT(txt_clear, "Limpar");
    SARNEL_TEXT(txt_new_parts_question, "Novas peças? Os dados não salvos serão perdidos!");
    SARNEL_TEXT(txt_clear_inventory_hint, "Remover todas as peças do estoque.");
    SARNEL_TEXT(txt_print, "Imprimir");
    SARNEL_TEXT(txt_print_parts_hint, "Imprimir a lista de peças.");
    SARNEL_TEXT(txt_print_stock_hint, "Imprimir o conteúdo do estoque.");
    SARNEL_TEXT(txt_sticker, "Etiqueta");
    SARNEL_TEXT(txt_adhesive_labels, "Etiquetas adesivas");
    SARNEL_TEXT(txt_more, "Mais");
    SARNEL_TEXT(txt_group_identical_parts, "Agrupar peças idênticas");
    SARNEL_TEXT(txt_tools, "Ferramentas");
    // This menu entry speaks only of the length of stock bars, while txt_find_optimal_size_hint
    // under the secondary windows speaks of bars and sheets. The two are separate slots.
    SARNEL_TEXT(txt_find_optimal_size, "Encontrar o comprimento ideal das barras de estoque");
    SARNEL_TEXT(txt_history, "Histórico");
    SARNEL_TEXT(txt_start_search, "Iniciar a busca");
    SARNEL_TEXT(txt_accept, "Aceitar");
    SARNEL_TEXT(txt_undo_accept, "Desfazer aceitação");
    // The compiler joins adjacent string literals into one text. The trailing space after serão is
    // therefore what separates it from removidas, and dropping it runs the two words together. The
    // same holds for every split text below.
    SARNEL_TEXT(txt_accept_solution_hint,
                "Aceitar a solução. Os retalhos serão adicionados ao estoque e as peças utilizadas serão "
                "removidas da lista.");
    SARNEL_TEXT(txt_export_to_dxf, "Exportar no formato DXF");
    SARNEL_TEXT(txt_tabular, "Tabela");

    // Main window: pages, grids, column switches and result display options
    SARNEL_TEXT(txt_data, "Dados");
    SARNEL_TEXT(txt_results, "Resultados");
    SARNEL_TEXT(txt_statistics, "Estatística");
    SARNEL_TEXT(txt_utilized_parts, "Peças utilizadas");
    SARNEL_TEXT(txt_utilized_bars, "Barras utilizadas");
    SARNEL_TEXT(txt_reused_waste, "Desperdício reaproveitado");
    SARNEL_TEXT(txt_disposed_waste, "Desperdício descartado");
    SARNEL_TEXT(txt_statistics_per_material, "Estatística por tipo de material");
    // Identical to txt_other_statistics under the printing heading. As with the other duplicated
    // words, each slot is edited on its own.
    SARNEL_TEXT(txt_other_statistics_2, "Outras estatísticas");
    SARNEL_TEXT(txt_parameter, "Parâmetro");
    SARNEL_TEXT(txt_value, "Valor");
    // Differs from txt_total_utilized_length further down by one word, usado against aproveitado.
    // They are separate slots and read slightly differently.
    SARNEL_TEXT(txt_total_used_length, "Comprimento total usado");
    SARNEL_TEXT(txt_number_of_pieces, "Número de peças");
    SARNEL_TEXT(txt_size_of_used_bars, "Comprimento das barras usadas");
    SARNEL_TEXT(txt_bars, "Barras");
    SARNEL_TEXT(txt_running_time, "Tempo de execução");
    SARNEL_TEXT(txt_length, "Comprimento");
    SARNEL_TEXT(txt_quantity, "Quantidade");
    SARNEL_TEXT(txt_height, "Altura");
    SARNEL_TEXT(txt_material, "Material");
    // Rendered as Identificação rather than Etiqueta, because Etiqueta already fills txt_sticker.
    // txt_labels under the printing heading uses the plural of the same word, so the label texts
    // stay apart from the sticker texts.
    SARNEL_TEXT(txt_label, "Identificação");
    SARNEL_TEXT(txt_customer, "Cliente");
    SARNEL_TEXT(txt_price, "Preço");
    SARNEL_TEXT(txt_priority, "Prioridade");
    SARNEL_TEXT(txt_image, "Imagem");
    SARNEL_TEXT(txt_mass, "Massa");
    SARNEL_TEXT(txt_area, "Área");
    SARNEL_TEXT(txt_pieces, "Peças");
    SARNEL_TEXT(txt_index, "Índice");
    SARNEL_TEXT(txt_angles, "Ângulos");
    SARNEL_TEXT(txt_columns, "Colunas");
    SARNEL_TEXT(txt_visible_columns, "Colunas visíveis");
    SARNEL_TEXT(txt_sizes, "Medidas");
    SARNEL_TEXT(txt_piece, "Peça");
    SARNEL_TEXT(txt_as_text, "Como texto");
    SARNEL_TEXT(txt_additional, "Adicional");
    SARNEL_TEXT(txt_customer_name, "Nome do cliente");
    SARNEL_TEXT(txt_fixed_height_drawing, "Desenhar as peças com altura fixa.");

    // Main window: messages, files and runs
    SARNEL_TEXT(txt_parts_changed_save_changes, "As peças foram alteradas! Deseja salvar as alterações?");
    SARNEL_TEXT(txt_delete_all_data_question, "Excluir todos os dados?");
    SARNEL_TEXT(txt_delete_piece_question, "Deseja excluir a peça?");
    SARNEL_TEXT(txt_delete_inventory_question, "Deseja excluir o estoque?");
    SARNEL_TEXT(txt_parts_changed_save_them, "As peças foram alteradas. Deseja salvá-las?");
    // Joined from three literals. The first two end in a space, after configurações and after
    // serão, so the sentence stays spaced at each joint.
    SARNEL_TEXT(txt_restore_defaults_question,
                "Isto restaurará todos os parâmetros aos seus valores padrão. Todas as suas configurações "
                "serão perdidas. Tem certeza de que deseja fazer isso?");
    SARNEL_TEXT(txt_invalid_values_removed, "Alguns valores inválidos foram removidos.");
    SARNEL_TEXT(txt_import_data, "Importar os dados");
    SARNEL_TEXT(txt_error, "Erro");
    SARNEL_TEXT(txt_stock, "Estoque");
    SARNEL_TEXT(txt_latest_version_installed, "Você já tem a versão mais recente instalada!");
    SARNEL_TEXT(txt_cannot_connect,
                "Não é possível conectar à Internet! Visite nosso site a partir de um navegador.");
    SARNEL_TEXT(txt_already_running,
                "O programa já está em execução. Duas instâncias do programa não podem ser executadas ao "
                "mesmo tempo!");
    // One of three texts about the comma as a separator, together with txt_real_number_required
    // and txt_comma_is_both_separators. All three say vírgula, and the first two say ponto for the
    // point, so they read consistently.
    SARNEL_TEXT(txt_real_or_fraction_required,
                "O valor deve ser um número real ou fracionário. Tente substituir a vírgula pelo ponto se "
                "quiser digitar um número real.");
    // Admits zero (maior ou igual a zero), while txt_value_positive under the printing heading
    // excludes it (maior que zero). The two texts differ only on whether zero passes, so that
    // wording has to stay exact.
    SARNEL_TEXT(txt_value_not_negative, "O valor deve ser maior ou igual a zero");
    SARNEL_TEXT(txt_invalid_number, "Número inválido");
    SARNEL_TEXT(txt_number_too_big_short, "O número é grande demais!");
    SARNEL_TEXT(txt_enter_one_piece, "Você deve informar pelo menos uma peça.");
    SARNEL_TEXT(txt_not_all_pieces_optimized,
                "Nem todas as peças foram otimizadas. Alguns materiais das peças não foram encontrados no "
                "estoque!");
    SARNEL_TEXT(txt_data_empty, "Os dados não podem estar vazios!");
    // The figures 90 and 0 are part of the literal itself, with no placeholder, so they stay as
    // written in the text.
    SARNEL_TEXT(txt_height_required_for_angles,
                "Se os ângulos forem diferentes de 90 graus, a altura deve ser maior que 0.");
    SARNEL_TEXT(txt_invalid_piece_angles,
                "Peça inválida! Os ângulos são pequenos ou grandes demais, ou a altura é pequena demais.");
    // Names the tables Peças and Estoque with the same words as txt_pieces and txt_stock. If those
    // headers are renamed, this message should follow so that it still points at the right tables.
    SARNEL_TEXT(txt_materials_do_not_match,
                "A otimização não foi realizada! Os materiais das tabelas Peças e Estoque não correspondem! "
                "Uma peça só pode ser cortada do material com o mesmo nome no estoque. Altere os nomes dos "
                "materiais nas colunas correspondentes!");
    SARNEL_TEXT(txt_settings_not_satisfied,
                "Nem todas as peças foram otimizadas. Algumas configurações técnicas não podem ser "
                "atendidas!");
    SARNEL_TEXT(txt_cannot_mix_fractions, "Não é possível misturar valores fracionários com valores reais!");
    // Ends on the preposition para with no full stop, so it reads as the first half of a sentence.
    // A new wording has to keep its open end last.
    SARNEL_TEXT(txt_fractions_must_be_rounded, "Os valores fracionários devem ser arredondados para");
    SARNEL_TEXT(txt_parameter_is_real, "Um parâmetro de otimização é um número real.");
    SARNEL_TEXT(txt_parameter_is_fractional, "Um parâmetro de otimização é um número fracionário.");
    SARNEL_TEXT(txt_row, "Linha");
    SARNEL_TEXT(txt_extra_components_of_parts, "Componentes extras vinculados às peças");
    SARNEL_TEXT(txt_extra_components, "Componentes extras");
    SARNEL_TEXT(txt_cut_thickness, "Espessura do corte");
    SARNEL_TEXT(txt_maximal_cut_length, "Comprimento máximo de corte");
    SARNEL_TEXT(txt_minimal_break_size, "Tira mínima de sobra");
    SARNEL_TEXT(txt_minimal_useful_size, "Comprimento mínimo aproveitável");
    SARNEL_TEXT(txt_tolerance_height, "Tolerância da altura");
    SARNEL_TEXT(txt_tolerance_edge_bands, "Tolerância das fitas de borda");
    SARNEL_TEXT(txt_waste_range, "Faixa do desperdício");

    // Grid columns and result exports
    SARNEL_TEXT(txt_bar, "Barra");
    SARNEL_TEXT(txt_sheet, "Chapa");
    SARNEL_TEXT(txt_waste_2, "Desperdício");
    SARNEL_TEXT(txt_width, "Largura");
    SARNEL_TEXT(txt_cannot_save_file, "Não é possível salvar o arquivo");
    SARNEL_TEXT(txt_file_exists_replace, "O arquivo já existe. Deseja substituí-lo?");
    // Split over two literals; the product it names keeps its own name untranslated.
    SARNEL_TEXT(txt_office_not_installed,
                "O Microsoft Office não está instalado no seu computador ou está instalada uma versão "
                "incorreta!");
    // Refers back to the option worded in txt_fixed_height_drawing. Both use altura fixa and
    // should keep the same phrase.
    SARNEL_TEXT(txt_angles_not_true,
                "Como o desenho com altura fixa foi imposto, alguns ângulos não estão desenhados com seus "
                "valores reais!");
    SARNEL_TEXT(txt_name, "Nome");
    SARNEL_TEXT(txt_rotation, "Rotação");
    SARNEL_TEXT(txt_utilization_of_parts, "Aproveitamento das peças");
    SARNEL_TEXT(txt_color, "Cor");
    SARNEL_TEXT(txt_mirror, "Espelhar");
    SARNEL_TEXT(txt_texture, "Textura");
    SARNEL_TEXT(txt_shape, "Forma");
    SARNEL_TEXT(txt_rotation_step, "Passo de rotação");
    SARNEL_TEXT(txt_enabled, "Ativo");
    SARNEL_TEXT(txt_rotated, "Girado");
    SARNEL_TEXT(txt_total_utilized_length, "Comprimento total aproveitado");
    SARNEL_TEXT(txt_utilized_stock, "Estoque utilizado");

    // Printing, labels and DXF export
    SARNEL_TEXT(txt_cancel, "Cancelar");
    SARNEL_TEXT(txt_company_name, "Nome da empresa");
    SARNEL_TEXT(txt_font_size, "Tamanho da fonte");
    SARNEL_TEXT(txt_labels, "Identificações");
    SARNEL_TEXT(txt_other_statistics, "Outras estatísticas");
    SARNEL_TEXT(txt_piece_size, "Medida da peça");
    SARNEL_TEXT(txt_preview, "Visualização");
    SARNEL_TEXT(txt_rows, "Linhas");
    SARNEL_TEXT(txt_customer_name_hint, "O nome do seu cliente");
    // Counterpart of txt_value_not_negative: maior que zero here rules zero out.
    SARNEL_TEXT(txt_value_positive, "O valor deve ser maior que zero");
    // Third of the comma texts. Its two literals join after ou, with the space kept at the end of
    // the first piece.
    SARNEL_TEXT(txt_real_number_required,
                "O valor deve ser um número real. Talvez você tenha usado uma vírgula em vez de um ponto "
                "ou vice-versa. Corrija, por favor!");
    // Has no question mark although it asks something; the Romanian text leaves it out too.
    SARNEL_TEXT(txt_what_should_i_print, "O que devo imprimir");
    SARNEL_TEXT(txt_your_company, "Sua empresa");
    SARNEL_TEXT(txt_margins_paper, "Margens do papel");
    SARNEL_TEXT(txt_margins_label, "Margens da etiqueta");
    SARNEL_TEXT(txt_current_date, "Data atual");
    SARNEL_TEXT(txt_export_options, "Opções de exportação");
    SARNEL_TEXT(txt_layer_name, "Nome da camada");
    SARNEL_TEXT(txt_measurement_unit, "Unidade de medida");
    SARNEL_TEXT(txt_text, "Texto");
    SARNEL_TEXT(txt_info, "Info");

    // Settings windows
    SARNEL_TEXT(txt_interface_settings, "Configurações da interface");
    SARNEL_TEXT(txt_others, "Outros");
    SARNEL_TEXT(txt_group_parts_when_loading, "Agrupar as peças ao carregar de um arquivo");
    SARNEL_TEXT(txt_decimal_digits, "Número de casas decimais");
    SARNEL_TEXT(txt_percentages, "Porcentagens");
    SARNEL_TEXT(txt_drawing, "Desenho");
    SARNEL_TEXT(txt_tables, "Tabelas");
    SARNEL_TEXT(txt_address, "Endereço");
    SARNEL_TEXT(txt_city, "Cidade");
    SARNEL_TEXT(txt_email, "E-mail");
    SARNEL_TEXT(txt_phone, "Telefone");
    SARNEL_TEXT(txt_browse, "Procurar");
    SARNEL_TEXT(txt_technical_settings, "Configurações técnicas");
    SARNEL_TEXT(txt_max_pieces_per_bar, "Número máximo de peças por barra");
    // This text and txt_waste_at_most end on a with no value after it, so each reads as a lead-in.
    // They differ only in maior and menor.
    SARNEL_TEXT(txt_waste_at_least, "O desperdício deve ser maior ou igual a");
    SARNEL_TEXT(txt_waste_at_most, "O desperdício deve ser menor ou igual a");
    SARNEL_TEXT(txt_what_to_minimize, "O que minimizar?");
    SARNEL_TEXT(txt_optimization, "Otimização");
    // The four optimization texts pair up: the weakest optimization goes with the short running
    // time, and the strong one with the longer running time.
    SARNEL_TEXT(txt_weakest_optimization, "A otimização mais fraca");
    SARNEL_TEXT(txt_short_running_time, "Tempo de execução curto");
    SARNEL_TEXT(txt_strong_optimization, "Otimização forte");
    SARNEL_TEXT(txt_longer_running_time, "Tempo de execução mais longo");
    SARNEL_TEXT(txt_precision, "Precisão");
    SARNEL_TEXT(txt_price_per_bar, "Preço por barra");
    SARNEL_TEXT(txt_price_per_unit, "Preço por unidade");

    // Other secondary windows
    SARNEL_TEXT(txt_manufacturer, "Fabricante");
    // A one-sentence credit line. The place names in it are proper nouns and appear unchanged in
    // both files.
    SARNEL_TEXT(txt_made_in, "Feito com carinho em Aldenford, Westmark, cidade natal de Velmora.");
    SARNEL_TEXT(txt_options, "Opções");
    SARNEL_TEXT(txt_comment, "Comentário");
    SARNEL_TEXT(txt_current_version, "Versão atual");
    SARNEL_TEXT(txt_new_version, "Nova versão");
    SARNEL_TEXT(txt_download, "Baixar");
    SARNEL_TEXT(txt_find_optimal_size_hint, "Encontrar a medida ideal para barras e chapas.");
    // These abbreviations carry the Portuguese accent (Mín, Máx), while the Romanian file writes
    // Min and Max without one.
    SARNEL_TEXT(txt_min, "Mín");
    SARNEL_TEXT(txt_max, "Máx");
    SARNEL_TEXT(txt_step, "Passo");
    SARNEL_TEXT(txt_append_selected_size, "Acrescentar ao estoque o comprimento selecionado");
    SARNEL_TEXT(txt_incorrect_value, "Valor incorreto");
    SARNEL_TEXT(txt_number_too_big, "O número é grande demais ou tem casas decimais demais!");
    SARNEL_TEXT(
        txt_job_too_large,
        "O trabalho é grande demais: um material tem mais peças do que é possível otimizar de uma só vez.");
    SARNEL_TEXT(txt_restore, "Restaurar");
    // The letters in parentheses are the Portuguese initials of year, month, day, hour, minute and
    // second, in that order and with the / - : separators. A reworded text has to keep that order.
    SARNEL_TEXT(txt_creation_date, "Data de criação (A/M/D-H:M:S)");
    SARNEL_TEXT(txt_materials_types, "Tipos de materiais");
    SARNEL_TEXT(txt_duplicated_values, "Valores duplicados");
    // Starts in lowercase and has no subject, so it is the tail of a sentence. A new wording must
    // keep the verb first and leave the subject out.
    SARNEL_TEXT(txt_cannot_be_empty, "não pode ficar vazio!");
    // Uses desfeita, the same verb as Desfazer aceitação among the tool bar texts, so undo is
    // worded the same way in both places.
    SARNEL_TEXT(txt_cannot_be_reversed, "Esta operação não pode ser desfeita.");
    SARNEL_TEXT(txt_error_loading_file, "Erro ao carregar o arquivo.");

    // Texts that every language carries beyond those the windows read
    SARNEL_TEXT(txt_redo_last_operation, "Refazer a última operação");
    SARNEL_TEXT(txt_paste, "Paste");
    SARNEL_TEXT(txt_drawing_area_too_small,
                "A área de desenho é pequena demais ou o cabeçalho contém linhas demais!");
    SARNEL_TEXT(txt_printing, "Impressão");
    SARNEL_TEXT(txt_close, "Fechar");
    SARNEL_TEXT(txt_delete_picture_question, "Deseja excluir a imagem?");
    SARNEL_TEXT(txt_level, "Level");
    SARNEL_TEXT(txt_start, "Start");
    SARNEL_TEXT(txt_stop, "Stop");
    // Número is also the first word of txt_number_of_pieces and txt_number_of_images, which are
    // separate slots.
    SARNEL_TEXT(txt_number, "Número");
    SARNEL_TEXT(txt_cut, "Corte");
    SARNEL_TEXT(txt_cell, "Célula");
    SARNEL_TEXT(txt_reused, "Reaproveitado");
    SARNEL_TEXT(txt_number_of_images, "Número de imagens");
    SARNEL_TEXT(txt_as_it_is, "Como está");
    // Last of the separator texts. The vírgula here is the same word used in the two number-format
    // messages above it.
    SARNEL_TEXT(txt_comma_is_both_separators,
                "A vírgula não pode ser ao mesmo tempo o separador de lista e o separador decimal!");
}
